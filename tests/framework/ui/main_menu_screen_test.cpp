// The framework's minimal main menu: Play and the vibration switch with its crossed-out icons,
// built as content builds it (by its registered name and fields).
#include <gtest/gtest.h>

#include "engine/reflection/type_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "engine/ui/button_actions.h"
#include "framework/core/game_state_manager.h"
#include "framework/core/vibration/vibration_manager.h"
#include "framework/ui/screens/main_menu_screen.h"
#include "tests/framework/core/framework_fixture.h"

namespace Vantle::Testing {
namespace {

using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;
using Tolvar::Scripts::Systems::VibrationSystem::VibrationManager;

class FrameworkMainMenuTest : public FrameworkTest {
protected:
    // A menu with two crossed-out marks, its component made by the name content uses.
    Engine::Component& MakeMenu() {
        root = Engine::GameObject::Create("Menu");
        root->SetActive(false);
        for (const char* name : {"Off Mark", "Off Label"})
            Engine::GameObject::Create(name, &root->transform());
        const Engine::TypeInfo* type = Engine::TypeRegistry::Find("Screens::MainMenuScreen");
        EXPECT_NE(type, nullptr);
        std::unique_ptr<Engine::Object> made = type->create();
        auto* menu = root->AddComponent(
            std::unique_ptr<Engine::Component>(static_cast<Engine::Component*>(made.release())));
        EXPECT_EQ(static_cast<Tolvar::Scripts::UI::UIScreen*>(menu)->State(), GameState::Menu);
        Engine::TypeRegistry::SetField(*menu, "turnedOffVibrationIcons", {"Off Mark", "Off Label"});
        root->SetActive(true);
        return *menu;
    }
    bool MarksShown() const {
        const bool a = root->transform().Find("Off Mark")->gameObject().ActiveSelf();
        const bool b = root->transform().Find("Off Label")->gameObject().ActiveSelf();
        EXPECT_EQ(a, b);
        return a;
    }
    Engine::GameObject* root = nullptr;
};

TEST_F(FrameworkMainMenuTest, TheSwitchFlipsVibrationAndTheMarksFollowEveryChange) {
    VibrationManager::SetCanVibrate(false);
    Engine::Component& menu = MakeMenu();
    EXPECT_TRUE(MarksShown()) << "vibration already off when the menu is made";
    ASSERT_TRUE(Engine::ButtonActions::Invoke(menu, "OnToggleVibrationButtonClick"));
    EXPECT_TRUE(VibrationManager::CanVibrate());
    EXPECT_FALSE(MarksShown());
    VibrationManager::SetCanVibrate(false);  // changed elsewhere: the menu hears it too
    EXPECT_TRUE(MarksShown());

    ASSERT_TRUE(Engine::ButtonActions::Invoke(menu, "OnPlayButtonClick"));
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Game);

    // Gone, it hears no more changes (a stale handler would touch a destroyed object).
    Engine::DestroyImmediate(root);
    VibrationManager::SetCanVibrate(true);
    SUCCEED();
}

}  // namespace
}  // namespace Vantle::Testing
