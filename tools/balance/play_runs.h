#pragma once
// Runs the game headless, one process per level and seed, as many at once as there are workers.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/balance/trace_summary.h"

namespace Vantle::Tools::Balance {

/// How the runs are made.
struct PlaySettings {
    std::filesystem::path vantle;
    /// Folder for each run's data folder and trace; emptied runs are removed, failing ones kept.
    std::filesystem::path workFolder;
    /// Seconds of game time a run may take before it counts as a timeout.
    double timeLimit = 120;
    int workers = 1;
    /// Tries a person may take at a level: a human run plays on after a loss, up to this many.
    int humanTries = 5;
};

/// The game's arguments that make `player` play ("bot", "human15", "human30", "tapper"); empty for
/// a name that is none of them.
std::vector<std::string> PlayerArguments(const std::string& player);

/// Plays each of `runs` (level, player and seed set) and returns its tries, in the order of `runs`;
/// `progress` is called after each run with the number done so far.
std::vector<RunSummary> PlayAll(const PlaySettings& settings, const std::vector<RunSummary>& runs,
                                const std::function<void(std::size_t done)>& progress);

}  // namespace Vantle::Tools::Balance
