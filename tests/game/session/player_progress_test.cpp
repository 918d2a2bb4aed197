// The level sequence on its own: what a start, a win, a jump and a revive change and save, the
// location of each level, and a damaged save repaired in memory.
#include "game/session/player_progress.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/core/save/save_manager.h"
#include "game/session/save_keys.h"
#include "tests/framework/core/framework_fixture.h"

namespace Vantle::Testing {
namespace {

using Scripts::Game::Managers::PlayerProgress;
using Scripts::Game::Managers::SaveKeys;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

class PlayerProgressTest : public FrameworkTest {
protected:
    PlayerProgress progress;
    // Three location numbers counted from 1, so the expected indices below are 11, 39 and 6.
    const std::vector<int> after{12, 40, 7};
};

TEST_F(PlayerProgressTest, WinsPastTheAuthoredLevelsReplayTheAfterGameListInOrder) {
    // Starts on the last authored level, so that the first win already crosses into the after-game
    // list.
    progress.SetLevel(90, after);
    EXPECT_EQ(progress.currentLocationIndex, 89);
    EXPECT_EQ(progress.LevelLoop(after), 1);
    // Each row is level, location index and loop. The fourth win has used up the three entries, so
    // it returns to index 11 and raises the loop to 3.
    const int expected[][3] = {{91, 11, 2}, {92, 39, 2}, {93, 6, 2}, {94, 11, 3}};
    for (const auto& [level, location, loop] : expected) {
        progress.AdvanceLevel(after);
        EXPECT_EQ(progress.currentLevel, level);
        EXPECT_EQ(progress.currentLocationIndex, location) << "level " << level;
        EXPECT_EQ(progress.LevelLoop(after), loop) << "level " << level;
    }
    // Only the wins have run since SetLevel, so the saved values must match the last row.
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::CurrentLevel, 0), 94);
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::CurrentLocationIndex, 0), 11);
}

TEST_F(PlayerProgressTest, AStartCountsTheGameAndClearsTheRevivesOfTheLastLevel) {
    progress.Revive();
    progress.Revive();
    EXPECT_EQ(progress.reviveCount, 2);
    // The start clears both revives and counts one game, in memory and in the save.
    progress.StartLevel();
    EXPECT_EQ(progress.reviveCount, 0);
    EXPECT_EQ(progress.totalNumberOfGames, 1);
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::TotalNumberOfGames, 0), 1);
}

TEST_F(PlayerProgressTest, LevelsStayWithinTheirLimits) {
    // A jump beyond the limit is cut back to MaxLevel, and a win at the limit stays there.
    progress.SetLevel(PlayerProgress::MaxLevel + 5, after);
    EXPECT_EQ(progress.currentLevel, PlayerProgress::MaxLevel);
    progress.AdvanceLevel(after);
    EXPECT_EQ(progress.currentLevel, PlayerProgress::MaxLevel);
}

TEST_F(PlayerProgressTest, ADamagedSaveIsRepairedInMemoryAndTheLocationFollowsTheLevel) {
    // Written straight to the save, because SetLevel would not store a level below the first.
    SaveManager::Save<int>(SaveKeys::CurrentLevel, 0);
    SaveManager::Save<int>(SaveKeys::CurrentLocationIndex, 30);
    SaveManager::Save<int>(SaveKeys::TotalNumberOfGames, -3);
    progress.LoadSaved();
    progress.CheckLocationIndex(after);
    EXPECT_EQ(progress.currentLevel, 1);
    // The saved 30 is dropped: the level is repaired to 1, and level 1 plays index 0.
    EXPECT_EQ(progress.currentLocationIndex, 0);
    EXPECT_EQ(progress.totalNumberOfGames, 0);
    // The default of -1 tells a stored 0 from a missing key, so this shows that the repair wrote
    // nothing back.
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::CurrentLevel, -1), 0) << "the file changes with the next save";
}

}  // namespace
}  // namespace Vantle::Testing
