#include "base/trace.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace Vantle::Base {
namespace {
std::ofstream& File() {
    static std::ofstream file;
    return file;
}
struct Written {
    std::string path;
    std::string failure;
};
Written& Status() {
    static Written status;
    return status;
}
}  // namespace

void Trace::Open(const std::string& path) {
    Close();
    File().open(path, std::ios::out | std::ios::trunc);
    if (!File()) throw std::runtime_error("cannot open trace file '" + path + "' for writing");
    // A file that opens but takes nothing (a full disk, /dev/full) is found now, not after the whole
    // run: one byte is written and the file emptied again. A pipe is left alone, its reader would get
    // the byte.
    std::error_code ec;
    const auto type = std::filesystem::status(path, ec).type();
    if (type != std::filesystem::file_type::fifo && type != std::filesystem::file_type::socket) {
        File() << '\n';
        File().flush();
        const int error = errno;
        const bool taken = static_cast<bool>(File());
        File().close();
        if (!taken)
            throw std::runtime_error("cannot write the trace file '" + path + "'" +
                                     (error ? std::string(": ") + std::strerror(error) : std::string()));
        File().open(path, std::ios::out | std::ios::trunc);
        if (!File()) throw std::runtime_error("cannot open trace file '" + path + "' for writing");
    }
    Status() = {path, {}};
}

void Trace::Close() {
    if (File().is_open()) File().close();
    Status() = {};
}

bool Trace::IsOpen() {
    return File().is_open();
}

void Trace::SetClock(std::int64_t (*frame)(), double (*time)()) {
    frameSource = frame;
    timeSource = time;
}

void Trace::Write(const std::string& event, nlohmann::json fields) {
    if (!File().is_open()) return;
    const std::int64_t frame = frameSource ? frameSource() : 0;
    const double time = timeSource ? timeSource() : 0;
    nlohmann::json record = {{"frame", frame}, {"time", time}, {"event", event}};
    // Merged last, so a caller's own "frame", "time" or "event" replaces the standard value.
    record.update(fields);
    File() << record.dump() << '\n';
    File().flush();
    if (!File() && Status().failure.empty()) {
        // A full disk (or /dev/full) refuses the line; the run goes on and reports it at its end.
        const int error = errno;
        Status().failure = "cannot write the trace file '" + Status().path + "'" +
                           (error ? std::string(": ") + std::strerror(error) : std::string());
        // Without this the error bits would make the stream drop the next line too.
        File().clear();
    }
}

const std::string& Trace::Failure() {
    return Status().failure;
}

}  // namespace Vantle::Base
