/*
 * Drives the static game state manager through repeated and real changes and checks who is told of
 * them, then checks that state names convert to states and back by exact match.
 */
#include <gtest/gtest.h>

#include "framework/core/game_state_manager.h"
#include "tests/framework/core/framework_fixture.h"

using namespace Tolvar::Scripts::Systems::GameStateSystem;

namespace {

class GameStateManagerTest : public Vantle::Testing::FrameworkTest {};

TEST_F(GameStateManagerTest, NotifiesOnlyRealChangesAndOverASnapshot) {
    std::vector<GameState> seen;
    int lateCalls = 0;
    GameStateChangeDelegate::HandlerType late = [&](GameState) { ++lateCalls; };
    bool addedLate = false;
    GameStateManager::OnGameStateChange += [&](GameState s) {
        seen.push_back(s);
        if (!addedLate) {
            addedLate = true;
            GameStateManager::OnGameStateChange += late;  // joins from the next change on
        }
    };
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::None);
    GameStateManager::SetCurrentState(GameState::Menu);
    EXPECT_EQ(lateCalls, 0);
    // Setting the state already held must tell no one. Of the four calls only the first and the
    // third change anything, so seen ends with two entries.
    GameStateManager::SetCurrentState(GameState::Menu);
    GameStateManager::SetCurrentState(GameState::LevelFailed);
    GameStateManager::SetCurrentState(GameState::LevelFailed);
    EXPECT_EQ(seen, (std::vector<GameState>{GameState::Menu, GameState::LevelFailed}));
    // The late handler joined during the Menu notification, which was already running over its
    // snapshot, so it hears LevelFailed alone.
    EXPECT_EQ(lateCalls, 1);
}

TEST(GameStateNames, EveryStateIsFoundByItsOwnNameAndNothingElseIs) {
    for (GameState state : AllGameStates)
        EXPECT_EQ(GameStateNamed(ToString(state)), state) << ToString(state);
    EXPECT_EQ(GameStateNamed("levelcomplete"), std::nullopt);  // names match exactly
    EXPECT_EQ(GameStateNamed(""), std::nullopt);
    EXPECT_EQ(GameStateNamed("Unknown"), std::nullopt);
    EXPECT_EQ(GameStateNameList(), "None, Menu, PreGame, Game, LevelComplete, LevelFailed");
}

}  // namespace
