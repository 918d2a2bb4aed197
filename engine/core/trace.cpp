/*
 * Writes events as one JSON object per line to a single file shared by the whole process,
 * whichever world is current.
 */
#include "engine/core/trace.h"

#include <stdexcept>

#include "engine/time/time.h"

namespace Vantle::Engine {
namespace {
std::ofstream& File() {
    static std::ofstream file;
    return file;
}
}  // namespace

void Trace::Open(const std::string& path) {
    Close();
    File().open(path, std::ios::out | std::ios::trunc);
    if (!File()) throw std::runtime_error("cannot open trace file '" + path + "' for writing");
}

void Trace::Close() {
    if (File().is_open()) File().close();
}

bool Trace::IsOpen() {
    return File().is_open();
}

void Trace::Write(const std::string& event, nlohmann::json fields) {
    if (!File().is_open()) return;
    nlohmann::json record = {{"frame", Time::FrameCount()}, {"time", Time::UnscaledTime()}, {"event", event}};
    // A caller's field named frame, time or event replaces the value set above.
    record.update(fields);
    File() << record.dump() << '\n';
    // Flushed per event, so lines already written outlast a crash of the process.
    File().flush();
}

}  // namespace Vantle::Engine
