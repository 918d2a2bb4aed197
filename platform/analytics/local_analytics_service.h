#pragma once
// One analytics or attribution service of this machine: it keeps what it received, one JSON line
// per event, in analytics/<service>.jsonl in the data folder:
//   {"event": NAME, "params": {...}, "time": SECONDS}
// where time is unscaled seconds since the run started. It never opens a network connection.
// Written here because no Debian package stands in for these services.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "platform/files/json_lines_file.h"

namespace Vantle::Platform {

class LocalAnalyticsService {
public:
    /// One received event.
    struct Received {
        std::string event;
        nlohmann::ordered_json params;
        double time = 0;
    };

    /// The service `name` ("appmetrica"), writing under `dataFolder`/analytics (nothing when the
    /// folder is empty); `clock` tells the time of each event.
    LocalAnalyticsService(std::string name, const std::filesystem::path& dataFolder,
                          std::function<double()> clock);

    /// Receives one event; `params` is an object (empty for a bare name).
    void Send(const std::string& event,
              const nlohmann::ordered_json& params = nlohmann::ordered_json::object());
    /// Everything received in this run, oldest first.
    const std::vector<Received>& History() const { return history; }
    const std::string& Name() const { return name; }
    /// Seconds of inactivity after which the service starts a new session (0 until set).
    void SetSessionTimeout(int seconds) { sessionTimeout = seconds; }
    int SessionTimeout() const { return sessionTimeout; }

private:
    std::string name;
    std::function<double()> clock;
    JsonLinesFile file;
    std::vector<Received> history;
    int sessionTimeout = 0;
};

}  // namespace Vantle::Platform
