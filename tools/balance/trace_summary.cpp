/*
 * Turns a game trace of JSON lines into one summary per try of a level. ReadTries walks the events
 * in order and keeps a running summary, which a level result closes and replaces with a fresh copy
 * of the caller's. Counting starts at the first "Game" state and stops at the result, so start
 * doubles as the flag that a try is under way. ReadTrace is the same pass limited to one try.
 */
#include "tools/balance/trace_summary.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace Vantle::Tools::Balance {

std::vector<RunSummary> ReadTries(const std::filesystem::path& trace, const RunSummary& run, int maxTries,
                                  double endTime) {
    std::ifstream in(trace);
    std::vector<RunSummary> tries;
    RunSummary current = run;
    std::string line;
    double start = -1, last = 0, lastTap = -1;
    bool any = false;
    while (static_cast<int>(tries.size()) < maxTries && std::getline(in, line)) {
        const auto record = nlohmann::json::parse(line, nullptr, false);
        // The parse above reports bad text as a discarded value instead of throwing; value() below
        // would throw on anything but an object.
        if (record.is_discarded() || !record.is_object()) continue;
        any = true;
        const std::string event = record.value("event", "");
        last = record.value("time", last);
        if (event == "state" && record.value("state", "") == "Game" && start < 0) start = last;
        if (start < 0) continue;  // the warm-up before play, and the screens between tries, count nothing
        if (event == "tap") {
            ++current.taps;
            lastTap = last;
        } else if (event == "rope_connected") {
            ++current.ropes;
        } else if (event == "kill") {
            ++current.kills;
        } else if (event == "player_defeated") {
            current.failureCause = record.value("cause", "Unknown");
        } else if (event == "spot") {
            current.enemyPx.push_back(record.value("enemy_px", 0.0));
            // Reaching a spot opens the wait, so time before the first tap counts too; -1 means no
            // wait is open.
            lastTap = last;
        } else if (event == "spot_end") {
            current.longestWait = std::max(current.longestWait, record.value("longest_wait", 0.0));
            lastTap = -1;
        } else if (event == "level_result") {
            const bool won = record.value("result", "") == "complete";
            current.result = won ? "win" : "loss";
            if (won) current.failureCause.clear();
            if (!won && current.failureCause.empty()) current.failureCause = "Unknown";
            current.gameTime = last - start;
            tries.push_back(current);
            current = run;
            current.attempt = static_cast<int>(tries.size()) + 1;
            start = lastTap = -1;
            if (won) break;
        }
    }
    if (!any) {
        current.result = "error";
        current.failureCause = "Error";
        return {current};
    }
    if (static_cast<int>(tries.size()) < maxTries && (tries.empty() || tries.back().result != "win") &&
        start >= 0) {
        // With the last tap at 40, the last record at 42 and endTime 60, the open wait is 20
        // seconds.
        const double end = std::max(last, endTime);
        current.failureCause = "Timeout";
        current.gameTime = last - start;
        if (lastTap >= 0) current.longestWait = std::max(current.longestWait, end - lastTap);
        tries.push_back(current);
    }
    // Records were read but play never began: the caller's summary goes back unchanged, so front()
    // in ReadTrace has an element.
    if (tries.empty()) tries.push_back(current);
    return tries;
}

void ReadTrace(const std::filesystem::path& trace, RunSummary& summary) {
    summary = ReadTries(trace, summary, 1, 0).front();
}

}  // namespace Vantle::Tools::Balance
