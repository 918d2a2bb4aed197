#pragma once
#include <string>

namespace Vantle::Scripts::UI {

/// What the result screens report when a level ends, as the level finish analytics event carries
/// it. Read before the result changes the player data, so it names the level just played.
struct LevelFinishInfo {
    int levelNumber = 0;
    /// "level_" and the 1-based location number.
    std::string levelName;
    /// Level starts ever.
    int levelCount = 0;
    /// "win" or "lose".
    std::string result;
    /// Whole seconds since the level started.
    int time = 0;
    /// 100 for a win; the share of enemies killed for a loss.
    int progress = 0;
    /// Revives used in the level.
    int continueCount = 0;
    int levelLoop = 0;
    /// "boss" or "normal".
    std::string levelType;

    /// The report of the current level with `result` and `progress`.
    static LevelFinishInfo Collect(std::string result, int progress);
};

}  // namespace Vantle::Scripts::UI
