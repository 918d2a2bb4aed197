#pragma once
// What one run of one level came to, read from the game's trace: each try of the level (a retry
// after a loss is the next try), how long it took in game time, and what the player did and saw.
#include <filesystem>
#include <string>
#include <vector>

namespace Vantle::Tools::Balance {

/// One try of one level by one player on one seed.
struct RunSummary {
    int level = 0;
    /// "bot", "human15", "human30" (the bot with a thumb's scatter of 15 or 30 pixels) or "tapper".
    std::string player;
    int seed = 0;
    /// "win", "loss", "timeout" (no result within the run's time) or "error" (the game failed).
    std::string result = "timeout";
    /// Seconds of game time from the start of play to the result (or to the end of the run).
    double gameTime = 0;
    int taps = 0;
    int ropes = 0;
    int kills = 0;
    /// What beat the character ("EnemyAttack", ...), "Timeout", "Error", or empty for a win.
    std::string failureCause;
    /// Which try of the level this is, from 1.
    int attempt = 1;
    /// The median width on screen of the enemies at each fighting spot (the trace's "spot" lines).
    std::vector<double> enemyPx;
    /// The longest time, in seconds, the player stood at a fighting spot without a tap.
    double longestWait = 0;
};

/// Reads `trace` (JSON lines) into one summary per try, at most `maxTries`, each a copy of `run`
/// with its figures. A try without a result is a timeout that ends at `endTime` seconds of the
/// trace's clock (a wait still open then lasts until it). A missing or empty file gives one try with
/// the result "error"; lines that are not JSON are skipped.
std::vector<RunSummary> ReadTries(const std::filesystem::path& trace, const RunSummary& run, int maxTries,
                                  double endTime);

/// The first try only: `summary` gets its result and figures.
void ReadTrace(const std::filesystem::path& trace, RunSummary& summary);

}  // namespace Vantle::Tools::Balance
