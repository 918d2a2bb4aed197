// The game's screen manager: one screen per state, the money counter, the debug toggle.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "framework/core/currency/game_currency_manager.h"
#include "framework/core/game_state_manager.h"
#include "framework/core/pubsub/pub_sub_manager.h"
#include "game/ui/activate_deactivate_ui_event.h"
#include "game/ui/result_screen_hooks.h"
#include "tests/game/ui/screens_fixture.h"

namespace Vantle::Testing {
namespace {

using Scripts::UI::ResultScreenHooks;
using Tolvar::Scripts::Systems::GameCurrencySystem::GameCurrencyManager;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;
using Tolvar::Scripts::Systems::PubSubSystem::PubSubManager;

using ScreenManagerTest = ScreensTest;

// Moves the game through its states and checks that the interface follows: the screen, the money
// panel with its counter, and the toggle that hides everything. Setting a state shows its screen
// within the same call, and a state without a screen leaves the last one up. The cases therefore
// depend on their order: `PreGame` finds the HUD because `Game` came just before it.
TEST_F(ScreenManagerTest, EachStateShowsOnlyItsScreenAndTheMoneyPanelHidesOnlyInPlay) {
    LoadLevel(1, 3);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Menu) << "the scene opens at its menu";
    struct Case {
        GameState state;
        const char* shown;  // the screen left visible
        bool moneyPanel;
    };
    const Case cases[] = {
        {GameState::Game, "HUD", false},
        {GameState::PreGame, "HUD", true},  // no screen: the visible one stays, the panel follows the state
        {GameState::LevelFailed, "Level Failed", true},
        {GameState::LevelComplete, "Level Complete", true},
        {GameState::Menu, "Main Menu", true},
    };
    for (const Case& c : cases) {
        GameStateManager::SetCurrentState(c.state);
        // All four screens are compared each time, so a second one left open fails as surely as a
        // missing one.
        for (const char* screen : {"Main Menu", "HUD", "Level Complete", "Level Failed"})
            EXPECT_EQ(Shown(screen), std::string(screen) == c.shown) << screen << " in " << ToString(c.state);
        EXPECT_EQ(Shown("Money Panel"), c.moneyPanel) << ToString(c.state);
    }
}

TEST_F(ScreenManagerTest, TheCounterShowsTheMoneyAtCreationAndAfterEveryChange) {
    // Set before the scene exists, so the counter has to read the amount when it is created and
    // cannot wait for a change.
    GameCurrencyManager::SetCurrencyAmount(1250);
    LoadLevel(1, 3);
    EXPECT_EQ(Get<Engine::Text>("Money Panel/Amount").String(), "1250");
    GameCurrencyManager::SetCurrencyAmount(1300);
    EXPECT_EQ(Get<Engine::Text>("Money Panel/Amount").String(), "1300");
}

TEST_F(ScreenManagerTest, ASceneReloadedInTheMenuStillOpensAtTheMenu) {
    LoadLevel(1, 3);
    Press("Main Menu/Main Screen/Play Button");
    // Goes back to the menu after play, so the state and the scene built next both start from
    // `Menu`.
    GameStateManager::SetCurrentState(GameState::Menu);
    LoadLevel(1, 3);  // the state is `Menu` already, so no change is announced
    EXPECT_TRUE(Shown("Main Menu"));
    EXPECT_FALSE(Shown("HUD"));
}

TEST_F(ScreenManagerTest, TheDebugToggleHidesTheInterfaceWithoutReopeningTheResultScreen) {
    LoadLevel(1, 3);
    Press("Main Menu/Main Screen/Play Button");
    Kill(2);
    int results = 0;
    // Subscribed before the win, so the count holds the win's own report and any repeated by the
    // toggle.
    ResultScreenHooks::LevelFinish += [&](const Scripts::UI::LevelFinishInfo&) { ++results; };
    GameStateManager::SetCurrentState(GameState::LevelComplete);
    // Read after the win, so the reward is already in it and a second payment would show.
    const float paid = GameCurrencyManager::CurrencyAmount();

    PubSubManager::Publish(Scripts::Game::Events::ActivateDeactivateUIEvent{});
    EXPECT_FALSE(Ui().gameObject().ActiveSelf());
    // The same event shows the interface again. The result screen becomes active a second time
    // here, which must not count as another win.
    PubSubManager::Publish(Scripts::Game::Events::ActivateDeactivateUIEvent{});
    EXPECT_TRUE(Shown("Level Complete"));
    EXPECT_EQ(results, 1) << "the win is recorded once";
    EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), paid) << "and paid once";
}

}  // namespace
}  // namespace Vantle::Testing
