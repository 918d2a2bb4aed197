/*
 * Runs level sessions on small fixture locations and checks what they hide, count, report and
 * save. Each test calls StartSession, which loads a location and then creates the GameManager
 * component that takes it up. From there the tests drive the session through static calls and
 * hooks, and let time pass with the frame loop. Counters and hooks are static and outlive a single
 * session, so the fixture resets them around each test.
 */
#include "game/session/game_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "engine/reflection/type_builder.h"
#include "engine/reflection/type_registry.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_graph.h"
#include "engine/time/time.h"
#include "game/bootstrap/register_types.h"
#include "game/session/game_data_hooks.h"
#include "game/session/game_data_manager.h"
#include "game/session/level_session_hooks.h"
#include "tests/framework/core/framework_fixture.h"
#include "tests/game/session/test_enemy.h"

namespace Vantle::Testing {

void TestEnemy::Describe(Engine::TypeBuilder<TestEnemy>& t) {
    t.Field("isBoss", &TestEnemy::isBoss);
}

namespace {

using Scripts::Game::PathPointType;
using Scripts::Game::Managers::GameDataHooks;
using Scripts::Game::Managers::GameDataManager;
using Scripts::Game::Managers::GameManager;
using Scripts::Game::Managers::LevelSessionHooks;

class GameManagerTest : public FrameworkTest {
protected:
    // Types are registered before a test loads a location, because templates name their components
    // by type. TestEnemy exists only in the tests, so it is added beside the game's own types.
    GameManagerTest() {
        Scripts::Game::RegisterTypes();
        Engine::TypeRegistry::Add<TestEnemy>();
        GameManager::Reset();
        LevelSessionHooks::Reset();
    }
    // The engine goes first, so that whatever the scene's objects still do to the static state on
    // their way out is cleared too. Hooks must not survive either: the tests subscribe lambdas
    // that hold references to their own locals.
    ~GameManagerTest() override {
        ResetEngine();
        GameManager::Reset();
        LevelSessionHooks::Reset();
        GameDataHooks::Reset();
        GameDataManager::Reset();
    }

    /// Starts a level session on the fixture location `name`.
    GameManager* StartSession(const char* name) {
        // By the absolute path CMake gives: __FILE__ is relative to the build folder, not to where
        // ctest runs the test.
        Engine::Resources::SetRoot(std::filesystem::path(VANTLE_SESSION_FIXTURES) / name);
        Engine::Resources::Clear();  // both fixtures live at the same resource path
        // The location has to be loaded before the component is added, since callers read the
        // session's Location() as soon as this returns.
        GameDataManager::LoadLocation();
        return Engine::GameObject::Create("Game Manager")->AddComponent<GameManager>();
    }
};

TEST_F(GameManagerTest, SetsTheLocationUpWithAllButTheFirstTwoPlatformsHidden) {
    GameManager* session = StartSession("Boss Fight");
    const auto& platforms = session->Location()->Platforms();
    std::vector<std::pair<std::string, bool>> seen;
    for (const auto& p : platforms) seen.emplace_back(p->Name(), p->gameObject().ActiveSelf());
    EXPECT_EQ(seen,
              (std::vector<std::pair<std::string, bool>>{
                  {"Platform 0", true}, {"Platform 1", true}, {"Platform 2", false}, {"Platform 3", false}}));

    // Parts switched off in the template are in no list.
    const auto& first = *platforms[0];
    // Stops the test here if the list is shorter, because the next line indexes its second entry.
    ASSERT_EQ(first.PathPoints().size(), 2u);
    EXPECT_EQ(first.PathPoints()[1]->PathPointType(), PathPointType::Enemies);
    EXPECT_EQ(first.Enemies().size(), 1u);
    // The count is for the whole location: the first platform lists only one of the four.
    EXPECT_EQ(GameManager::EnemiesCount(), 4);
    EXPECT_TRUE(GameManager::IsBossFightLevel());
    EXPECT_EQ(session->Location()->transform().Parent(), &session->transform());
}

TEST_F(GameManagerTest, ABossAwayFromTheSecondToLastPlatformIsNoBossFight) {
    StartSession("Boss Elsewhere");
    EXPECT_FALSE(GameManager::IsBossFightLevel());
    // Shows that the location did load with its enemies, so the false above is not just the answer
    // for an empty level.
    EXPECT_EQ(GameManager::EnemiesCount(), 2);
}

TEST_F(GameManagerTest, CountsKillsAndMovesTheBarAfterEachOne) {
    StartSession("Boss Fight");
    std::vector<std::pair<int, int>> bar;
    // Reads the counters inside the hook, so each entry shows whether they were already updated
    // when the bar was told to move.
    GameManager::UpdateBar +=
        [&] { bar.emplace_back(GameManager::EnemiesDead(), GameManager::BossesDead()); };
    GameManager::EnemyDieAction(false);
    GameManager::EnemyDieAction(true);
    GameManager::EnemyDieAction(false);
    // The flag picks the counter: false gives {1, 0}, then true gives {1, 1} with the enemy count
    // unchanged, then false gives {2, 1}.
    EXPECT_EQ(bar, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {2, 1}}));
    loop.RunFrames(180);  // the fireworks run their course
}

TEST_F(GameManagerTest, TheTotalsOfAFinishedLevelStayUntilTheNextSessionStarts) {
    GameManager* session = StartSession("Boss Fight");
    GameManager::EnemyDieAction(false);
    Engine::Destroy(&session->gameObject());
    // Lets a frame pass after the destroy request, so that the session is gone before the calls
    // below.
    loop.Frame();
    // A late kill report after the session has gone must reach nobody.
    GameManager::EnemyDieAction(false);
    GameManager::ActivateTimerForSaveGamePlayProgressAction();
    EXPECT_EQ(GameManager::EnemiesDead(), 1);

    // The new session starts its own totals: the one kill is dropped and the enemy count comes
    // from the new location.
    StartSession("Boss Elsewhere");
    EXPECT_EQ(GameManager::EnemiesDead(), 0);
    EXPECT_EQ(GameManager::EnemiesCount(), 2);
}

TEST_F(GameManagerTest, ThePlayTimeClockTicksEverySecondFromCreationInAnyState) {
    int ticks = 0;
    // Subscribed before the session exists, so that no tick since its creation is missed.
    LevelSessionHooks::CheckPlayTimeEvent += [&] { ++ticks; };
    StartSession("Boss Fight");
    // At sixty frames a second this is three and a half seconds. The spare half second keeps the
    // expected count of 3 away from a tick's edge.
    loop.RunFrames(3 * 60 + 30);
    EXPECT_EQ(ticks, 3);
}

TEST_F(GameManagerTest, TheProgressRecordIsSavedEveryThreeSecondsAndClearedOnceTheLevelEnds) {
    std::vector<std::pair<double, bool>> saves;
    StartSession("Boss Fight");
    LevelSessionHooks::SaveCurrentGamePlayProgress +=
        [&](bool clear) { saves.emplace_back(Engine::Time::GameTime(), clear); };
    GameDataHooks::ActivateTimerForSaveGamePlayProgress();  // what StartLevel raises
    // Two saves three seconds apart fit into these four seconds only because the first comes
    // early, not after a full interval.
    loop.RunFrames(4 * 60);
    GameManager::SetIsFinish(true);
    // Longer than one interval, so the closing tick falls within it.
    loop.RunFrames(5 * 60);
    ASSERT_EQ(saves.size(), 4u);
    EXPECT_FALSE(saves[0].second);
    EXPECT_FALSE(saves[1].second);
    EXPECT_NEAR(saves[1].first - saves[0].first, 3, 0.05);
    // The tick after the end saves once more, then clears the record, then the timer stops.
    EXPECT_FALSE(saves[2].second);
    EXPECT_TRUE(saves[3].second);
    // One interval after the second save, not two: the clear belongs to the same tick as the last
    // ordinary save.
    EXPECT_NEAR(saves[3].first - saves[1].first, 3, 0.05);
}

}  // namespace
}  // namespace Vantle::Testing
