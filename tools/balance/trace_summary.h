#pragma once
// What one run of one level came to, read from the game's trace: the first result of the level (a
// retry after a loss does not count), how long it took in game time, and what the player did.
#include <filesystem>
#include <string>

namespace Vantle::Tools::Balance {

/// One level played once by one player on one seed.
struct RunSummary {
    int level = 0;
    /// "bot" or "tapper".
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
};

/// Reads `trace` (JSON lines) into `summary`'s result and figures. A missing or empty file leaves the
/// result at "error"; lines that are not JSON are skipped.
void ReadTrace(const std::filesystem::path& trace, RunSummary& summary);

}  // namespace Vantle::Tools::Balance
