/*
 * Shows the screen that matches the game state, from the moment the interface wakes until it is
 * destroyed.
 */
#include "framework/ui/ui_manager.h"

#include "engine/reflection/type_builder.h"

namespace Tolvar::Scripts::UI {

using Systems::GameStateSystem::GameState;
using Systems::GameStateSystem::GameStateChangeDelegate;
using Systems::GameStateSystem::GameStateManager;

void UIManager::Describe(Vantle::Engine::TypeBuilder<UIManager>&) {}

void UIManager::Awake() {
    // Collected before subscribing, since a state change handled with no screens registered would
    // show nothing.
    screens.Collect(gameObject());
    GameStateManager::OnGameStateChange +=
        GameStateChangeDelegate::HandlerType::Method(this, &UIManager::HandleGameStateChange);
    GameStateManager::SetCurrentState(GameState::Menu);
    // A scene reloaded while already in `Menu` raises no change; show its menu all the same.
    HandleGameStateChange(GameStateManager::CurrentState());
}

void UIManager::OnDestroy() {
    // The event is static and outlives this component, so the handler must not stay behind.
    GameStateManager::OnGameStateChange -=
        GameStateChangeDelegate::HandlerType::Method(this, &UIManager::HandleGameStateChange);
}

void UIManager::HandleGameStateChange(GameState state) {
    screens.Show(state);
}

}  // namespace Tolvar::Scripts::UI
