#pragma once
// The run's trace: one JSON object per line (state changes, money, kills, ads ...), for bots,
// tests and people reading what a headless run did. Off unless a file is opened.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <string>

namespace Vantle::Base {

class Trace {
public:
    /// Starts writing to `path` (truncating it). Throws std::runtime_error when it cannot be opened.
    static void Open(const std::string& path);
    static void Close();
    static bool IsOpen();
    /// Writes one record `{"frame": n, "time": t, "event": event, ...fields}` and flushes it, so that
    /// a crash loses nothing already traced.
    static void Write(const std::string& event, nlohmann::json fields = nlohmann::json::object());
    /// Why a line could not be written since `Open` (the first failure); empty when all were, and
    /// after `Close`.
    static const std::string& Failure();
    /// Where each record's "frame" and "time" come from (the engine sets its frame count and
    /// unscaled time wherever it is linked); until then both are 0.
    static void SetClock(std::int64_t (*frame)(), double (*time)());

private:
    static inline std::int64_t (*frameSource)() = nullptr;
    static inline double (*timeSource)() = nullptr;
};

}  // namespace Vantle::Base
