#pragma once
// Which location a level plays, and which pass through the level sequence it belongs to. Levels 1
// to `authoredCount` play their own location; later levels replay the after-game list in its
// authored order, over and over.
#include <vector>

namespace Vantle::Scripts::Game::Managers {

/// Number of authored levels; level n up to it plays location n.
inline constexpr int AuthoredLocationsCount = 90;

/// The 0-based location index of `level` (1-based). `afterEndGame` holds 1-based location numbers
/// and must not be empty when `level` > `authoredCount`.
int LocationIndexForLevel(int level, const std::vector<int>& afterEndGame, int authoredCount);

/// 1 for the authored levels, 2 for the first pass through the after-game list (of `afterCount`
/// entries), 3 for the next, and so on.
int LevelLoopForLevel(int level, int afterCount, int authoredCount);

}  // namespace Vantle::Scripts::Game::Managers
