#include "game/session/level_locations.h"

namespace Vantle::Scripts::Game::Managers {

int LocationIndexForLevel(int level, const std::vector<int>& afterEndGame, int authoredCount) {
    if (level <= authoredCount) return level - 1;
    const int n = static_cast<int>(afterEndGame.size());
    // Without a replay list (its asset failed), the authored locations come round again in order.
    if (n == 0) return (level - 1) % authoredCount;
    int k = (level - authoredCount) % n;
    if (k == 0) k = n;  // the last entry closes each pass
    return afterEndGame[static_cast<std::size_t>(k - 1)] - 1;
}

int LevelLoopForLevel(int level, int afterCount, int authoredCount) {
    if (level <= authoredCount) return 1;
    if (afterCount <= 0) return (level - 1) / authoredCount + 1;
    const int q = (level - authoredCount) / afterCount;
    return level == authoredCount + afterCount * q ? q + 1 : q + 2;
}

}  // namespace Vantle::Scripts::Game::Managers
