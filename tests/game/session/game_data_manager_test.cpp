/*
 * Checks how the static game data manager starts, changes, saves and repairs its state across
 * launches. Tests launch the game, call the manager or store values straight into the save, then
 * relaunch and compare what the getters return with what the save still holds. Reading the save
 * directly tells a value that was written from one that merely sits in memory. Hooks and captured
 * log lines show what was reported and in which order. The last tests swap or drop content files
 * before launching, to separate the data whose absence or damage stops a launch from the sounds
 * the game can do without.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "engine/reflection/content_error.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"
#include "framework/core/pubsub/pub_sub_manager.h"
#include "framework/core/save/save_manager.h"
#include "game/session/debug_events.h"
#include "game/session/game_data_hooks.h"
#include "game/session/game_data_manager.h"
#include "game/session/save_keys.h"
#include "tests/game/session/session_fixture.h"

namespace {

using Tolvar::Scripts::Systems::PubSubSystem::PubSubManager;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;
using Vantle::Base::DateTime;
using Vantle::Base::Log;
using Vantle::Engine::Time;
using Vantle::Scripts::Game::Managers::SaveKeys;
using namespace Vantle::Scripts::Game;
using Managers::GameDataHooks;
using Managers::GameDataManager;
using Managers::PlayerProgress;

// Adds nothing of its own: launching, relaunching and swapping content all come from the session
// fixture and its bases. The name only groups these tests.
class GameDataManagerTest : public Vantle::Testing::SessionTest {};

// Looks for a plain substring, line by line, so text split over two log lines is not found. With
// no lines at all the answer is false, even for an empty part.
bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

TEST_F(GameDataManagerTest, AFreshInstallStartsFromEveryDefault) {
    Log::StartCapture();
    Launch();
    auto log = Log::StopCapture();
    EXPECT_EQ(GameDataManager::CurrentLevel(), 1);
    EXPECT_EQ(GameDataManager::CurrentLocationIndex(), 0);
    EXPECT_EQ(GameDataManager::CurrentSkinIndex(), 0);
    EXPECT_FALSE(GameDataManager::AllSkinsOpened());
    EXPECT_EQ(GameDataManager::OpenShopCounter(), 0);
    EXPECT_EQ(GameDataManager::TotalNumberOfGames(), 0);
    EXPECT_FALSE(GameDataManager::IsNoAdsActivated());
    // The minimum date stands for a popup that has not been answered yet.
    EXPECT_EQ(GameDataManager::LastTimeRateUsFiveStarsDate(), DateTime::MinValue());
    EXPECT_TRUE(GameDataManager::CanShowRateUs());
    EXPECT_FALSE(GameDataManager::RateUsShowed());
    EXPECT_FALSE(GameDataManager::PropaneTutorialActivated());
    EXPECT_FALSE(GameDataManager::BoxTutorialActivated());
    EXPECT_EQ(GameDataManager::ReviveCount(), 0);
    // The never-initialised special skins become "none" with fresh targets, on disk too.
    EXPECT_EQ(GameDataManager::CurrentSpecialEnemySkinIndex(), -1);
    EXPECT_EQ(GameDataManager::CurrentSpecialRopeSkinIndex(), -1);
    EXPECT_EQ(GameDataManager::TargetLevelForSpecialEnemySkin(), 5);
    EXPECT_EQ(GameDataManager::TargetLevelForSpecialRopeSkin(), 7);
    // The fallback of -2 differs from the expected -1, so a key that was not written fails here
    // instead of passing by its default. The two target levels below use 0 for the same reason.
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::CurrentSpecialEnemySkinIndex, -2), -1);
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::CurrentSpecialRopeSkinIndex, -2), -1);
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::TargetLevelForSpecialEnemySkin, 0), 5);
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::TargetLevelForSpecialRopeSkin, 0), 7);
    // The first skin is owned and selected, and that is saved.
    ASSERT_FALSE(GameDataManager::Hands().empty());
    EXPECT_TRUE(GameDataManager::Hands()[0]->Unlocked());
    EXPECT_TRUE(SaveManager::Load<bool>(GameDataManager::Hands()[0]->UnlockedKey(), false));
    // The data assets of the content are loaded.
    EXPECT_NE(GameDataManager::MaterialsPlatformsData(), nullptr);
    ASSERT_NE(GameDataManager::NotificationsData(), nullptr);
    EXPECT_GE(GameDataManager::NotificationsData()->DefaultNotifications().size(), 4u);
    EXPECT_FALSE(GameDataManager::SpecialEnemySkins().empty());
    EXPECT_FALSE(GameDataManager::SpecialRopeSkins().empty());
    EXPECT_FALSE(GameDataManager::LocationsAfterEndGame().empty());
    // The debug listeners are in place.
    EXPECT_TRUE(PubSubManager::HasParameterizedListeners<LevelSetEvent>());
    EXPECT_TRUE(PubSubManager::HasParameterlessListeners<UnlockAllSkinsEvent>());
    // The first level's location is loaded at launch.
    ASSERT_NE(GameDataManager::CurrentLocation(), nullptr);
    // Location indices count from 0 but location names from 1, so index 0 is "Location 1".
    EXPECT_EQ(GameDataManager::CurrentLocation()->gameObject().Name(), "Location 1");
}

// Changes each kind of saved value once, with no explicit save in the test, so each call has to
// store its own result before the relaunch.
TEST_F(GameDataManagerTest, EveryChangeSurvivesARestart) {
    Launch();
    // Two wins take level 1 to 3 and the zero-based location index from 0 to 2, which is what the
    // relaunched game must show.
    GameDataManager::LevelComplete();
    GameDataManager::LevelComplete();
    GameDataManager::StartLevel();
    GameDataManager::Revive();
    GameDataManager::OpenShop();
    GameDataManager::OpenShop();
    GameDataManager::OpenShop();
    GameDataManager::ActivateNoAds();
    // The clock is set first because closing the popup with 0 stars records the current time as
    // its date.
    Time::SetNow(DateTime::FromCivil(2026, 3, 4, 10, 30));
    GameDataManager::ActivateRateUs(0);
    GameDataManager::ActivatePropaneTutorial();
    GameDataManager::ActivateBoxTutorial();
    // Unlocking also selects: after the relaunch skin 1 is expected both as owned and as the
    // current skin.
    GameDataManager::UnlockSkin(1);

    Relaunch();
    EXPECT_EQ(GameDataManager::CurrentLevel(), 3);
    EXPECT_EQ(GameDataManager::CurrentLocationIndex(), 2);
    EXPECT_EQ(GameDataManager::CurrentSkinIndex(), 1);
    EXPECT_EQ(GameDataManager::OpenShopCounter(), 3);
    // One level start gives one game; the two wins before it do not count as games.
    EXPECT_EQ(GameDataManager::TotalNumberOfGames(), 1);
    EXPECT_TRUE(GameDataManager::IsNoAdsActivated());
    EXPECT_EQ(GameDataManager::LastTimeRateUsFiveStarsDate(), DateTime::FromCivil(2026, 3, 4, 10, 30));
    EXPECT_TRUE(GameDataManager::CanShowRateUs());
    EXPECT_TRUE(GameDataManager::RateUsShowed());
    EXPECT_TRUE(GameDataManager::PropaneTutorialActivated());
    EXPECT_TRUE(GameDataManager::BoxTutorialActivated());
    EXPECT_TRUE(GameDataManager::Hands()[1]->Unlocked());
    // The revive count lives for one level of one run only.
    EXPECT_EQ(GameDataManager::ReviveCount(), 0);
    // The count has no key in the save at all, so it cannot come back by way of a later load.
    EXPECT_FALSE(SaveManager::Exists(SaveKeys::ReviveCount));

    // The reset must reach the save too, or the relaunch would bring the old count of 3 back.
    GameDataManager::ResetOpenShopCounter();
    Relaunch();
    EXPECT_EQ(GameDataManager::OpenShopCounter(), 0);
}

// Zero stars means the popup was closed without a rating: it stays allowed and its date moves to
// now. A rating from 1 up is final; 4 stands for such a rating here.
TEST_F(GameDataManagerTest, RateUsClosedWithoutStarsComesBackAndAnyRatingEndsIt) {
    Launch();
    std::vector<std::pair<int, std::string>> events;
    GameDataHooks::RateUsEvent +=
        [&](int stars, const std::string& reason) { events.emplace_back(stars, reason); };

    const DateTime closedAt = DateTime::FromCivil(2026, 5, 1, 9, 0);
    Time::SetNow(closedAt);
    GameDataManager::ActivateRateUs(0);
    EXPECT_TRUE(GameDataManager::CanShowRateUs());
    EXPECT_TRUE(GameDataManager::RateUsShowed());
    EXPECT_EQ(GameDataManager::LastTimeRateUsFiveStarsDate(), closedAt);

    // Moving the clock a day on makes the date check below meaningful: if the rating stored the
    // current time, it would differ from the closing time.
    Time::SetNow(closedAt.AddDays(1));
    GameDataManager::ActivateRateUs(4);
    EXPECT_FALSE(GameDataManager::CanShowRateUs());
    EXPECT_EQ(GameDataManager::LastTimeRateUsFiveStarsDate(), closedAt);  // a rating leaves the date
    // Both answers are reported with their stars, and the reason changes from the first showing on
    // a fresh install to the retry after an earlier closing.
    EXPECT_EQ(events, (std::vector<std::pair<int, std::string>>{{0, "new_player"}, {4, "daily_retry"}}));
    // The fallback is true, so a missing key fails the check; only a stored false passes.
    EXPECT_FALSE(SaveManager::Load<bool>(SaveKeys::CanShowRateUs, true));
}

// Revives belong to an attempt at a level, and reloading the scene continues that attempt. Only
// the next level start sets them back to 0.
TEST_F(GameDataManagerTest, StartLevelResetsTheRevivesThatASceneReloadKeeps) {
    Launch();
    int timers = 0;
    GameDataHooks::ActivateTimerForSaveGamePlayProgress += [&] { ++timers; };
    const DateTime start = DateTime::FromCivil(2026, 2, 2, 20, 0);
    Time::SetNow(start);
    GameDataManager::StartLevel();
    GameDataManager::Revive();
    GameDataManager::Revive();
    // A scene reload is not a relaunch: the static state of the manager stays, so both revives and
    // the start time taken from the clock above must still be there.
    Vantle::Engine::SceneManager::LoadScene(0);
    EXPECT_EQ(GameDataManager::ReviveCount(), 2);
    EXPECT_EQ(GameDataManager::StartLevelTime(), start);
    GameDataManager::StartLevel();
    EXPECT_EQ(GameDataManager::ReviveCount(), 0);
    EXPECT_EQ(GameDataManager::TotalNumberOfGames(), 2);
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::TotalNumberOfGames, 0), 2);
    // One timer request per level start, two in all; the reload between them must not add a third.
    EXPECT_EQ(timers, 2);
}

TEST_F(GameDataManagerTest, LevelCompleteReportsTheOldLevelThenAdvancesAndEndsSpecialSkins) {
    Launch();
    std::vector<std::string> calls;
    // The level is read when the hook fires, not when it is added, so the recorded text shows
    // whether the check ran before or after the level advanced.
    GameDataHooks::CheckLevelCompleteEvent +=
        [&] { calls.push_back("check at " + std::to_string(GameDataManager::CurrentLevel())); };
    GameDataHooks::SaveCurrentGamePlayProgress +=
        [&](bool clear) { calls.push_back(clear ? "clear" : "keep"); };
    // Both skins are put on first, so that -1 after the win proves they were taken off and is not
    // just the starting value.
    GameDataManager::ActivateSpecialEnemySkin();
    GameDataManager::ActivateSpecialRopeSkin();

    // Failing keeps the level and the special skins.
    GameDataManager::LevelFailed();
    EXPECT_EQ(GameDataManager::CurrentLevel(), 1);
    EXPECT_NE(GameDataManager::CurrentSpecialEnemySkinIndex(), -1);
    EXPECT_NE(GameDataManager::CurrentSpecialRopeSkinIndex(), -1);

    GameDataManager::LevelComplete();
    // The list covers the failure and the win together, since it is not emptied between them.
    // "check at 1" shows that the listener still saw the finished level, although the level is 2
    // once the call returns.
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "check at 1", "clear"}));
    EXPECT_EQ(GameDataManager::CurrentLevel(), 2);
    EXPECT_EQ(GameDataManager::CurrentSpecialEnemySkinIndex(), -1);
    EXPECT_EQ(GameDataManager::CurrentSpecialRopeSkinIndex(), -1);
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::CurrentSpecialEnemySkinIndex, 0), -1);
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::CurrentLevel, 0), 2);
}

TEST_F(GameDataManagerTest, HazardTutorialsAreSavedAndReported) {
    Launch();
    std::vector<std::string> steps;
    GameDataHooks::TutorialEvent += [&](const std::string& step) { steps.push_back(step); };
    GameDataManager::ActivatePropaneTutorial();
    GameDataManager::ActivateBoxTutorial();
    // Comparing the whole list also catches a step that is reported twice or in the wrong order.
    EXPECT_EQ(steps, (std::vector<std::string>{"propane_tutorial", "box_tutorial"}));
    EXPECT_TRUE(SaveManager::Load<bool>(SaveKeys::PropaneTutorialActivated, false));
    EXPECT_TRUE(SaveManager::Load<bool>(SaveKeys::BoxTutorialActivated, false));
}

TEST_F(GameDataManagerTest, TheDebugLevelJumpSavesTheLevelAndReloadsTheScene) {
    Launch();
    int loads = 0;
    // Counting begins after the launch, so the loads seen here come from what the test does next.
    Vantle::Engine::SceneManager::SceneLoaded() += [&](Vantle::Engine::Scene&) { ++loads; };
    // A call still waiting when the jump comes. No frames run before the check, so it cannot have
    // finished by itself, and an active count of 0 means the jump cancelled it.
    Vantle::Engine::TweenManager::DelayedCall(5, [] {});

    // Level 40 must bring location index 39 along, in memory and in the save, because the reloaded
    // scene takes both from the manager.
    PubSubManager::Publish(LevelSetEvent{40});
    EXPECT_EQ(GameDataManager::CurrentLevel(), 40);
    EXPECT_EQ(GameDataManager::CurrentLocationIndex(), 39);
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::CurrentLevel, 0), 40);
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::CurrentLocationIndex, 0), 39);
    EXPECT_EQ(Vantle::Engine::TweenManager::ActiveCount(), 0);
    EXPECT_EQ(loads, 1);

    Log::StartCapture();
    // Level 0 lies below the first level: the jump is refused with a log line, and neither the
    // level nor the number of scene loads changes.
    PubSubManager::Publish(LevelSetEvent{0});
    EXPECT_TRUE(Contains(Log::StopCapture(), "Pls set current location"));
    EXPECT_EQ(GameDataManager::CurrentLevel(), 40);
    EXPECT_EQ(loads, 1);

    // A restart drops the listeners of the last run: the jump still reloads once.
    Relaunch();
    PubSubManager::Publish(LevelSetEvent{41});
    EXPECT_EQ(GameDataManager::CurrentLevel(), 41);
    // One load from the first jump and one from this. A listener left over from the earlier run
    // would answer the same event again and make it 3.
    EXPECT_EQ(loads, 2);
}

// A damaged save must not point outside the loaded data; the stored value stays untouched.
TEST_F(GameDataManagerTest, DamagedSavedValuesAreReportedAndReplacedInMemoryOnly) {
    struct Case {
        std::string_view key;
        int stored;
    };
    // Each row damages one key. The levels lie below 1, the location and skin 99 lie past the
    // loaded data, and the special skins have no entry 7 or -5, where -1 alone among negatives
    // means none.
    const std::vector<Case> cases = {
        {SaveKeys::CurrentLevel, 0},
        {SaveKeys::CurrentLevel, -7},
        {SaveKeys::CurrentLocationIndex, 500},
        {SaveKeys::CurrentSkinIndex, 99},
        {SaveKeys::CurrentSkinIndex, 3},  // exists, but not owned
        {SaveKeys::CurrentSpecialEnemySkinIndex, 7},
        {SaveKeys::CurrentSpecialRopeSkinIndex, -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        // Without this the damaged value of the previous row would still be stored and the
        // defaults expected below would not hold.
        SaveManager::DeleteAll();
        SaveManager::Save<int>(c.key, c.stored);
        Log::StartCapture();
        // The capture has to surround the relaunch, since the saved values are checked and
        // reported while loading.
        Relaunch();
        auto log = Log::StopCapture();
        // A char, not a one-letter string: GCC 12 warns falsely (-Wrestrict) on "x" + a temporary
        // string (GCC bug 105651).
        EXPECT_TRUE(Contains(log, '"' + std::string(c.key) + "\" holds " + std::to_string(c.stored)));
        EXPECT_TRUE(Contains(log, SaveManager::FileName()));
        // The same defaults fit each row: the damaged key falls back, and the others were deleted
        // and start fresh.
        EXPECT_EQ(GameDataManager::CurrentLevel(), 1);
        EXPECT_EQ(GameDataManager::CurrentLocationIndex(), 0);
        EXPECT_EQ(GameDataManager::CurrentSkinIndex(), 0);
        EXPECT_EQ(GameDataManager::CurrentSpecialEnemySkinIndex(), -1);
        EXPECT_EQ(GameDataManager::CurrentSpecialRopeSkinIndex(), -1);
        // The fallback 12345 occurs in no row, so this passes only if the key still exists with
        // its damaged value, that is, if the repair was not written back.
        EXPECT_EQ(SaveManager::Load<int>(c.key, 12345), c.stored);
    }
}

TEST_F(GameDataManagerTest, OffersAndPopupDatesOutOfReachAreRepairedInMemory) {
    // A target of 2147483647 never came round; a popup date far ahead held the popup back for good.
    for (std::string_view key :
         {SaveKeys::TargetLevelForSpecialEnemySkin, SaveKeys::TargetLevelForSpecialRopeSkin}) {
        SCOPED_TRACE(key);
        SaveManager::DeleteAll();
        // With -1 stored, both special skins count as initialised. If these keys were missing, the
        // load would treat the save as new and hand out fresh targets, hiding the damaged one.
        SaveManager::Save<int>(SaveKeys::CurrentSpecialEnemySkinIndex, -1);
        SaveManager::Save<int>(SaveKeys::CurrentSpecialRopeSkinIndex, -1);
        SaveManager::Save<int>(key, 2147483647);
        Log::StartCapture();
        Relaunch();
        auto log = Log::StopCapture();
        // '"' is a char, not a one-letter string: GCC 12 warns falsely (-Wrestrict) on the string form
        // (GCC bug 105651).
        EXPECT_TRUE(Contains(log, '"' + std::string(key) + "\" holds 2147483647")) << key;
        // Taking the larger of the two covers whichever target was damaged in this round; fresh
        // ones at level 1 are 5 and 7, well inside the limit.
        EXPECT_LE(std::max(GameDataManager::TargetLevelForSpecialEnemySkin(),
                           GameDataManager::TargetLevelForSpecialRopeSkin()),
                  10);
    }
    SaveManager::DeleteAll();
    // A billion seconds is more than 31 years ahead, so the date is in the future whatever the
    // clock of the test says.
    SaveManager::Save<DateTime>(SaveKeys::LastTimeRateUsFiveStarsDate, Time::Now().AddSeconds(1e9));
    Log::StartCapture();
    Relaunch();
    auto log = Log::StopCapture();
    EXPECT_TRUE(Contains(log, "\"LastTimeRateUsFiveStarsDate\" holds")) << "lies in the future";
    // The repaired date is the present moment. The exact comparison relies on the clock standing
    // still between the load and this line.
    EXPECT_EQ(GameDataManager::LastTimeRateUsFiveStarsDate(), Time::Now());
}

TEST_F(GameDataManagerTest, AbsurdLevelsAndCountersAreRepairedAndTheLocationFollowsTheLevel) {
    // The stored level and location, then the level expected after loading. The location needs no
    // expected value, since it has to follow the level.
    struct Case {
        int level, location, loadedLevel;
    };
    // Level 2147483647 overflowed at the next win and in the level start; a level repaired to 1
    // kept location 5; a location one behind its level is what a crash between two saves left.
    const Case cases[] = {{2147483647, 500, PlayerProgress::MaxLevel}, {0, 5, 1}, {7, 5, 7}};
    // In the last row level 7 is valid and stays, but its location index should be 6, so the
    // stored 5 is reported. In the second, level 0 becomes 1, whose index is 0, and 5 is wrong
    // again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SaveManager::DeleteAll();
        SaveManager::Save<int>(SaveKeys::CurrentLevel, c.level);
        SaveManager::Save<int>(SaveKeys::CurrentLocationIndex, c.location);
        // This is the largest 32-bit int, so one more game would overflow it. The shop counter is
        // damaged the other way, below zero.
        SaveManager::Save<int>(SaveKeys::TotalNumberOfGames, 2147483647);
        SaveManager::Save<int>(SaveKeys::OpenShopCounter, -3);
        Log::StartCapture();
        Relaunch();
        auto log = Log::StopCapture();
        EXPECT_EQ(GameDataManager::CurrentLevel(), c.loadedLevel);
        EXPECT_TRUE(Contains(log, "\"CurrentLocationIndex\" holds " + std::to_string(c.location)));
        EXPECT_TRUE(Contains(log, "\"OpenShopCounter\" holds -3"));
        EXPECT_EQ(GameDataManager::OpenShopCounter(), 0);

        GameDataManager::StartLevel();
        EXPECT_EQ(GameDataManager::TotalNumberOfGames(), 2147483647) << "counters stop at the top";
        GameDataManager::LevelComplete();
        // Level 1 goes to 2 and 7 to 8, while the top level stays where it is. The sum is taken
        // before the cap, so this line needs MaxLevel to be smaller than the largest int.
        EXPECT_EQ(GameDataManager::CurrentLevel(), std::min(c.loadedLevel + 1, PlayerProgress::MaxLevel));
        EXPECT_GE(GameDataManager::CurrentLocationIndex(), 0);
        // Near the top the level is far larger than the number of locations, so the index can no
        // longer be level minus one and must still fall inside the list.
        EXPECT_LT(GameDataManager::CurrentLocationIndex(), GameDataManager::TotalLocationsCount);
    }
}

// The authored file at `path` with the value at `pointer` replaced.
std::string Damaged(const std::string& path, const std::string& pointer, const nlohmann::json& value) {
    // Reads the authored content folder directly, so the result does not depend on content swapped
    // in by an earlier row.
    std::ifstream in(std::string(VANTLE_CONTENT_DIR) + "/Resources/" + path + ".json");
    // Exceptions stay on, so a missing or broken file throws here instead of yielding an empty
    // document. Comments are allowed on reading and are gone from the returned text.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, true, /*ignore_comments=*/true);
    // The checked lookup throws when an object key on the path does not exist. A renamed field
    // therefore breaks the test loudly rather than adding a stray field that nobody reads.
    doc.at(nlohmann::json::json_pointer(pointer)) = value;
    return doc.dump();
}

TEST_F(GameDataManagerTest, MalformedDataAssetsStopTheLaunchNamingFileAndField) {
    // No text means that the file is absent. An empty field goes with those rows, as the error
    // then concerns the file as a whole.
    struct Case {
        std::string path;
        std::optional<std::string> text;
        std::string file, field;
    };
    // The expected field points at the exact element: in the list with 4 and 91 only the second is
    // out of range, hence index 1. The huge position and colour values still fit a float as finite
    // numbers, so a check for infinity alone would let them through.
    const std::vector<Case> cases = {
        {"LocationsAfterEndGame", R"({ "type": "LocationsAfterEndGameData", "locationsAfterEndGame": [] })",
         "LocationsAfterEndGame.json", "locationsAfterEndGame"},
        {"LocationsAfterEndGame",
         R"({ "type": "LocationsAfterEndGameData", "locationsAfterEndGame": [4, 91] })",
         "LocationsAfterEndGame.json", "locationsAfterEndGame[1]"},
        {"LocationsAfterEndGame", std::nullopt, "LocationsAfterEndGame.json", ""},
        {"Materials Data", std::nullopt, "Materials Data.json", ""},
        {"Notifications Data",
         R"({ "type": "NotificationsData", "defaultNotifications": [ { "title": "a", "body": "b" } ] })",
         "Notifications Data.json", "defaultNotifications"},
        {"Hands/Common 1 Classic", R"({ "type": "HandsData", "handsRarityType": "Legendary" })",
         "Hands/Common 1 Classic.json", "handsRarityType"},
        // Each of these was taken without a word: a mesh part drawn with no material, a hand far out
        // of the world, a rope colour beyond any screen, a skin that dresses no enemy, a rope end
        // without its body (no rope ever connected).
        {"Hands/Rare 2 Ember", Damaged("Hands/Rare 2 Ember", "/handsMesh/parts/0/materialIndex", -999999),
         "Hands/Rare 2 Ember.json", "handsMesh.parts[0].materialIndex"},
        {"Hands/Common 1 Classic",
         Damaged("Hands/Common 1 Classic", "/handsMesh/parts/0/position/0", 1180591620717411303424.0),
         "Hands/Common 1 Classic.json", "handsMesh.parts[0].position[0]"},
        {"Hands/Common 1 Classic",
         Damaged("Hands/Common 1 Classic", "/ropeColor/0", 1180591620717411303424.0),
         "Hands/Common 1 Classic.json", "ropeColor[0]"},
        {"Special Enemy Skins/Special Enemy Skin 1",
         Damaged("Special Enemy Skins/Special Enemy Skin 1", "/enemyTextureDatas", nlohmann::json::array()),
         "Special Enemy Skins/Special Enemy Skin 1.json", "enemyTextureDatas"},
        {"Ropes/Fire Rope", Damaged("Ropes/Fire Rope", "/children/0/components/4/rigidBody", nullptr),
         "Ropes/Fire Rope.json", "rigidBody"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // A launch that threw may have loaded part of the data, so each row starts from a reset
        // manager, and the content is swapped before the launch reads it.
        GameDataManager::Reset();
        UseContent({{c.path, c.text}});
        try {
            Launch();
            // Records the failure without throwing, so the remaining rows still run. An exception
            // of another type is not caught below and ends the test.
            ADD_FAILURE() << "the launch went on";
        } catch (const Vantle::Engine::ContentError& e) {
            // The error names the file relative to the resources folder and with its extension,
            // unlike the path used for loading.
            EXPECT_EQ(e.File(), c.file);
            EXPECT_EQ(e.Field(), c.field);
        }
    }
}

// Sounds are optional, in contrast to the data assets above: the launch completes and the clips
// are null, so code that plays them has to expect that.
TEST_F(GameDataManagerTest, MissingSoundFilesLeaveTheirClipsEmpty) {
    UseContent({}, {"Sounds"});
    Launch();
    EXPECT_EQ(GameDataManager::ButtonAudio(), nullptr);
    EXPECT_EQ(GameDataManager::LetsGoAudio(), nullptr);
}

// Skin 0 is what a fresh save owns and selects, so an empty list leaves nothing to fall back on
// and the launch has to stop.
TEST_F(GameDataManagerTest, ContentWithoutHandSkinsStopsTheLaunch) {
    UseContent({}, {"Hands"});
    EXPECT_THROW(Launch(), Vantle::Engine::ContentError);
}

}  // namespace
