/*
 * Keeps the menu's crossed-out icons in step with the vibration setting and turns button clicks
 * into changes of setting or game state. A click does not touch the icons; they follow the change
 * event subscribed to in Awake.
 */
#include "framework/ui/screens/main_menu_screen.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/game_object.h"
#include "framework/core/game_state_manager.h"
#include "framework/core/vibration/vibration_manager.h"

namespace Tolvar::Scripts::UI::Screens {

using Systems::GameStateSystem::GameState;
using Systems::GameStateSystem::GameStateManager;
using Systems::VibrationSystem::VibrationManager;

namespace {
// Adding and removing both build their handler here, so the two name the same object and method
// and the removal finds its match.
auto VibrationHandler(MainMenuScreen* self) {
    return Systems::VibrationSystem::VibrationStateChangeDelegate::HandlerType::Method(
        self, &MainMenuScreen::HandleVibrationStateChange);
}
}  // namespace

void MainMenuScreen::Describe(Vantle::Engine::TypeBuilder<MainMenuScreen>& t) {
    t.Base<UIScreen>().Field("turnedOffVibrationIcons", &MainMenuScreen::turnedOffVibrationIcons);
}

void MainMenuScreen::Awake() {
    VibrationManager::OnVibrationStateChange += VibrationHandler(this);
    // The event tells only of changes, so the icons are set once from the current setting.
    HandleVibrationStateChange();
}

void MainMenuScreen::OnDestroy() {
    VibrationManager::OnVibrationStateChange -= VibrationHandler(this);
}

void MainMenuScreen::HandleVibrationStateChange() {
    const bool off = !VibrationManager::CanVibrate();
    for (const auto& icon : turnedOffVibrationIcons)
        if (icon) icon->SetActive(off);
}

void MainMenuScreen::OnToggleVibrationButtonClick() {
    VibrationManager::SetCanVibrate(!VibrationManager::CanVibrate());
}

void MainMenuScreen::OnPlayButtonClick() {
    GameStateManager::SetCurrentState(GameState::Game);
}

}  // namespace Tolvar::Scripts::UI::Screens
