// The framework's screen manager: one screen per state, built in code.
#include <gtest/gtest.h>

#include "engine/reflection/type_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "framework/core/game_state_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_screen.h"
#include "tests/framework/core/framework_fixture.h"

namespace Vantle::Testing {
namespace {

using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;
using Tolvar::Scripts::UI::UIManager;
using Tolvar::Scripts::UI::UIScreen;

// A screen that counts its visits.
class ProbeScreen final : public UIScreen {
    VANTLE_COMPONENT(ProbeScreen)
public:
    // The state is set in the constructor, so a screen already knows it when the manager collects
    // screens. The default lets one be made without arguments.
    explicit ProbeScreen(GameState s = GameState::None) { state = s; }
    int opened = 0;
    int closed = 0;

protected:
    // The hooks only count, so a test can tell a real visit from a mere change of the active flag.
    void OnOpen() override { ++opened; }
    void OnClose() override { ++closed; }
};

class UIManagerTest : public FrameworkTest {
protected:
    // The active flag is set before the component is added, so the screen starts out in the given
    // condition. The object belongs to the scene under `root`; the returned pointer is only for
    // looking at it.
    ProbeScreen* AddScreen(Engine::GameObject& root, const char* name, GameState state, bool active) {
        auto* object = Engine::GameObject::Create(name, &root.transform());
        object->SetActive(active);
        return object->AddComponent<ProbeScreen>(state);
    }
};

TEST_F(UIManagerTest, ShowsTheScreenOfEachStateAndLeavesThemForAStateWithout) {
    auto* root = Engine::GameObject::Create("UI");
    // Kept inactive while it is built, so the manager does not start before both screens are
    // there.
    root->SetActive(false);
    // Both flags start opposite to what the Menu state needs, so the manager has to show one
    // screen and hide the other.
    ProbeScreen* menu = AddScreen(*root, "Menu", GameState::Menu, false);
    ProbeScreen* game = AddScreen(*root, "Game", GameState::Game, true);
    root->AddComponent<UIManager>();
    root->SetActive(true);  // created: collects the screens, inactive ones included, and sets `Menu`

    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Menu);
    EXPECT_TRUE(menu->gameObject().ActiveSelf());
    EXPECT_FALSE(game->gameObject().ActiveSelf());
    GameStateManager::SetCurrentState(GameState::Game);
    GameStateManager::SetCurrentState(GameState::PreGame);
    EXPECT_TRUE(game->gameObject().ActiveSelf()) << "no screen for PreGame: the visible one stays";
    EXPECT_EQ(menu->opened, 1);
    // The one close comes from the change to Game; the later change to PreGame adds none.
    EXPECT_EQ(menu->closed, 1);
    EXPECT_EQ(game->opened, 1);

    // Hiding the whole interface is no visit: the screen neither closes nor opens again.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(game->opened, 1);
    // Zero also covers the start, where Game was active and got hidden: that is not the end of a
    // visit.
    EXPECT_EQ(game->closed, 0);
}

// The root is active here, so the manager starts as soon as it is added and is listening before it
// is destroyed.
TEST_F(UIManagerTest, AManagerGoneHearsNoMoreStates) {
    auto* root = Engine::GameObject::Create("UI");
    ProbeScreen* game = AddScreen(*root, "Game", GameState::Game, false);
    root->AddComponent<UIManager>();
    Engine::DestroyImmediate(root);
    GameStateManager::SetCurrentState(GameState::Game);  // must not reach the destroyed manager
    (void)game;
    // Getting here is the result: a handler left behind would have run on the destroyed manager in
    // the state change above.
    SUCCEED();
}

}  // namespace
}  // namespace Vantle::Testing
