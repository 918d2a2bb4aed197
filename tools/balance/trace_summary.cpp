/*
 * Condenses one run's trace into a RunSummary in a single pass. The clock starts at the first
 * "Game" state, later events are counted, and the first level result ends the reading. Counts are
 * added to the summary passed in, so it should arrive freshly constructed.
 */
#include "tools/balance/trace_summary.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Vantle::Tools::Balance {

void ReadTrace(const std::filesystem::path& trace, RunSummary& summary) {
    std::ifstream in(trace);
    std::string line;
    double start = -1, last = 0;
    bool any = false, decided = false;
    while (!decided && std::getline(in, line)) {
        const auto record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_discarded() || !record.is_object()) continue;
        any = true;
        const std::string event = record.value("event", "");
        // A record without a time keeps the last one seen, so the clock does not fall back to
        // zero.
        last = record.value("time", last);
        if (event == "state" && record.value("state", "") == "Game" && start < 0) start = last;
        if (start < 0) continue;  // the warm-up before play counts for nothing
        if (event == "tap") {
            ++summary.taps;
        } else if (event == "rope_connected") {
            ++summary.ropes;
        } else if (event == "kill") {
            ++summary.kills;
        } else if (event == "player_defeated") {
            summary.failureCause = record.value("cause", "Unknown");
        } else if (event == "level_result") {
            const bool won = record.value("result", "") == "complete";
            summary.result = won ? "win" : "loss";
            if (won) summary.failureCause.clear();
            if (!won && summary.failureCause.empty()) summary.failureCause = "Unknown";
            decided = true;
        }
    }
    if (!any) {
        summary.result = "error";
        summary.failureCause = "Error";
        return;
    }
    // The result is not written here: it stays at the "timeout" a new summary holds. With play
    // starting at 2.5 and the last record at 14, the game time below is 11.5.
    if (!decided) summary.failureCause = "Timeout";
    summary.gameTime = start < 0 ? 0 : last - start;
}

}  // namespace Vantle::Tools::Balance
