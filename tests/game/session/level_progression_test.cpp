/*
 * Checks which location each level plays, first on the plain functions with given numbers and then
 * through GameDataManager with saving and loading. Levels count from 1 and location indices from
 * 0. Past level 90 the after-game list is replayed in order, and each full pass raises the level
 * loop by one. The manager tests replace content with UseContent before Launch, so that the launch
 * finds the wanted list and templates.
 */
#include <gtest/gtest.h>

#include "base/log.h"
#include "framework/core/save/save_manager.h"
#include "game/session/game_data_manager.h"
#include "game/session/level_locations.h"
#include "game/session/save_keys.h"
#include "tests/game/session/session_fixture.h"

namespace {

using Tolvar::Scripts::Systems::SaveSystem::SaveManager;
using Vantle::Scripts::Game::Managers::SaveKeys;
using namespace Vantle::Scripts::Game::Managers;

// The entries are location numbers counted from 1, so 12 is expected as index 11.
const std::string AfterGame =
    R"({ "type": "LocationsAfterEndGameData", "locationsAfterEndGame": [12, 40, 7] })";

TEST(LevelLocations, LevelsPastTheLastReplayTheAfterGameListInOrder) {
    const std::vector<int> after = {12, 40, 7};
    struct Case {
        int level, index, loop;
    };
    // Level 91 is the first past the end and takes entry 0, the 12, as index 11 in loop 2. Level
    // 94 is three further on, so it is back at entry 0 in loop 3, and level 97 begins loop 4.
    const std::vector<Case> cases = {
        {1, 0, 1},  {45, 44, 1}, {90, 89, 1}, {91, 11, 2}, {92, 39, 2},
        {93, 6, 2}, {94, 11, 3}, {96, 6, 3},  {97, 11, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(LocationIndexForLevel(c.level, after, 90), c.index);
        EXPECT_EQ(LevelLoopForLevel(c.level, 3, 90), c.loop);
    }
    // Ten entries: level 100 closes the first pass, 101 opens the next.
    const std::vector<int> ten = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    // The loop changes only after the last entry: level 100 is the tenth past 90 and still in loop
    // 2, while level 101 starts loop 3 at the first entry.
    EXPECT_EQ(LevelLoopForLevel(100, 10, 90), 2);
    EXPECT_EQ(LevelLoopForLevel(101, 10, 90), 3);
    EXPECT_EQ(LocationIndexForLevel(100, ten, 90), 19);
    EXPECT_EQ(LocationIndexForLevel(101, ten, 90), 10);
}

class LevelProgressionTest : public Vantle::Testing::SessionTest {};

TEST_F(LevelProgressionTest, CompletingEveryLevelWalksTheLocationsAndThenTheAfterGameList) {
    UseContent({{"LocationsAfterEndGame", AfterGame}});
    Launch();
    for (int level = 1; level <= 90; ++level) {
        ASSERT_EQ(GameDataManager::CurrentLevel(), level);
        ASSERT_EQ(GameDataManager::CurrentLocationIndex(), level - 1);
        ASSERT_EQ(GameDataManager::GetLevelLoop(), 1);
        // Moves on to the next level, so the manager stands at level 91 when the loop ends.
        GameDataManager::LevelComplete();
    }
    const std::vector<std::pair<int, int>> after = {{11, 2}, {39, 2}, {6, 2}, {11, 3}};
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(91 + static_cast<int>(i));
        EXPECT_EQ(GameDataManager::CurrentLocationIndex(), after[i].first);
        EXPECT_EQ(GameDataManager::GetLevelLoop(), after[i].second);
        // The default of -1 is no valid index, so a key that was never written cannot pass.
        EXPECT_EQ(SaveManager::Load<int>(SaveKeys::CurrentLocationIndex, -1), after[i].first);
        GameDataManager::LevelComplete();
    }
    Relaunch();
    // Four wins from level 91 lead to 95. That is the second entry of the second replay, location
    // 40, so the index is 39.
    EXPECT_EQ(GameDataManager::CurrentLevel(), 95);
    EXPECT_EQ(GameDataManager::CurrentLocationIndex(), 39);
}

TEST_F(LevelProgressionTest, LoadLocationLoadsTheTemplateOfTheCurrentLocationAndLetsThePreviousGo) {
    UseContent({{"LocationsAfterEndGame", AfterGame},
                {"Locations/Location 1", LocationTemplate()},
                {"Locations/Location 12", LocationTemplate()},
                {"Locations/Location 10", R"({"name": "Location 10"})"}});
    Launch();
    LocationManager* first = GameDataManager::CurrentLocation();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().Name(), "Location 1");
    // The raw pointer cannot tell whether its object is still there. The Ref turns false once it
    // is gone, which is checked below.
    Vantle::Engine::Ref<LocationManager> previous = first;

    GameDataManager::LevelSet(91);  // plays location 12
    ASSERT_NE(GameDataManager::CurrentLocation(), nullptr);
    EXPECT_EQ(GameDataManager::CurrentLocation()->gameObject().Name(), "Location 12");
    // No frame is run in between: the earlier location is already gone when LevelSet returns.
    EXPECT_FALSE(previous);

    // A template that holds no location: the level plays a stand-in that loads (the after-game list
    // first), keeps its own location in the save, and the log and the failure name the file.
    Vantle::Base::Log::StartCapture();
    // Level 10 is within the authored levels, so it asks for Location 10, whose template above has
    // a name but no components.
    GameDataManager::LevelSet(10);
    auto log = Vantle::Base::Log::StopCapture();
    ASSERT_NE(GameDataManager::CurrentLocation(), nullptr);
    EXPECT_EQ(GameDataManager::Assets().CurrentLocationPath(), "Locations/Location 12");
    EXPECT_EQ(GameDataManager::CurrentLocationIndex(), 9);
    EXPECT_NE(GameDataManager::Assets().LocationFailure().find("Locations/Location 10"), std::string::npos);
    bool named = false;
    // Both texts must be in the same log line, so that the message ties the broken file to its
    // replacement.
    for (const auto& line : log)
        named = named || (line.find("Locations/Location 10") != std::string::npos &&
                          line.find("Locations/Location 12 instead") != std::string::npos);
    EXPECT_TRUE(named);
}

}  // namespace
