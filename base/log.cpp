#include "base/log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "base/save_comes_first.h"

namespace Vantle::Base {
namespace {
struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    std::vector<std::shared_ptr<spdlog::sinks::sink>> files;
    bool enabled = true;
    bool capturing = false;
    std::vector<std::string> captured;
};

LogState& State() {
    static LogState state;
    return state;
}

void Write(spdlog::level::level_enum level, const std::string& line) {
    Log::Initialize();
    auto& s = State();
    if (!s.enabled && level == spdlog::level::info) return;
    if (s.capturing) s.captured.push_back(line);
    // While a save waits for room on the disk, the lines go to the console only.
    const bool holdBack = !s.files.empty() && SaveComesFirst::LogsHoldBack();
    for (auto& file : s.files) file->set_level(holdBack ? spdlog::level::off : spdlog::level::trace);
    if (holdBack) SaveComesFirst::HeldBack();
    s.logger->log(level, "{}", line);
}
}  // namespace

void Log::Initialize() {
    auto& s = State();
    if (s.logger) return;
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    s.logger = std::make_shared<spdlog::logger>("vantle", sink);
    s.logger->set_pattern("[%l] %v");
    s.logger->set_level(spdlog::level::info);
}

void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool Log::Enabled() {
    return State().enabled;
}

void Log::AddFile(const std::string& path) {
    Initialize();
    // Rotated at a size, one older file kept: a long run (or a full disk) never lets the log crowd
    // out the save beside it, and the older file is the first to go when the save needs the room.
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, MaxFileBytes, 1);
    sink->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    SaveComesFirst::AddSpareFile(RotatedFile(path));
    State().files.push_back(sink);
    State().logger->sinks().push_back(sink);
    State().logger->flush_on(spdlog::level::info);
}

std::string Log::RotatedFile(const std::string& path) {
    return spdlog::sinks::rotating_file_sink_mt::calc_filename(path, 1);
}

void Log::Info(const std::string& line) {
    Write(spdlog::level::info, line);
}
void Log::Warning(const std::string& line) {
    Write(spdlog::level::warn, line);
}
void Log::Error(const std::string& line) {
    Write(spdlog::level::err, line);
}

void Log::StartCapture() {
    State().captured.clear();
    State().capturing = true;
}

std::vector<std::string> Log::StopCapture() {
    State().capturing = false;
    // Moves the lines out to the caller; StartCapture clears the list before it is used again.
    return std::move(State().captured);
}

const std::vector<std::string>& Log::Captured() {
    return State().captured;
}

}  // namespace Vantle::Base
