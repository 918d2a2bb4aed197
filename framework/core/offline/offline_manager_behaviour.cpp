/*
 * Forwards the application's focus and pause signals to two callbacks supplied by the creator of
 * the component.
 */
#include "framework/core/offline/offline_manager_behaviour.h"

#include "engine/core/application.h"

namespace Tolvar::Scripts::Systems::OfflineSystem {

using Vantle::Engine::Application;
using FocusHandler = Vantle::Engine::Delegate<void(bool)>::HandlerType;

void OfflineManagerBehaviour::OnEnable() {
    Application::FocusChanged() += FocusHandler::Method(this, &OfflineManagerBehaviour::OnFocus);
    Application::PauseChanged() += FocusHandler::Method(this, &OfflineManagerBehaviour::OnPause);
}

void OfflineManagerBehaviour::OnDisable() {
    Application::FocusChanged() -= FocusHandler::Method(this, &OfflineManagerBehaviour::OnFocus);
    Application::PauseChanged() -= FocusHandler::Method(this, &OfflineManagerBehaviour::OnPause);
}

void OfflineManagerBehaviour::OnFocus(bool hasFocus) {
    // The two signals have opposite senses: gaining focus means coming back, while a pause that
    // turns true means leaving.
    auto& action = hasFocus ? ReturnToOnlineAction : GoToOfflineAction;
    // The callbacks are public fields that start empty, and calling an empty std::function throws,
    // so a signal that arrives before they are assigned is ignored.
    if (action) action();
}

void OfflineManagerBehaviour::OnPause(bool paused) {
    auto& action = paused ? GoToOfflineAction : ReturnToOnlineAction;
    if (action) action();
}

}  // namespace Tolvar::Scripts::Systems::OfflineSystem
