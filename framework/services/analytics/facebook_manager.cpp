/*
 * Turns application resumes and published events into deliveries to the Facebook service.
 * `Initialize` creates the behaviour, whose `Awake` hooks the pause signal and activates at once,
 * and subscribes `SendEvent` for the events. Parameters travel only with forwarded events; an
 * activation is delivered as a name alone.
 */
#include "framework/services/analytics/facebook_manager.h"

#include "engine/core/application.h"
#include "framework/core/bootstrap/tolvar_core.h"
#include "framework/services/analytics/analytics_json.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/analytics/analytics_services.h"

namespace Tolvar::Scripts::Systems::AnalyticsSystem {

namespace {
// Adding and removing both build their handler here from the same object and method, so that the
// removal in `OnDestroy` can match what `Awake` added.
auto PauseHandler(FacebookManagerBehaviour* self) {
    return Vantle::Engine::Delegate<void(bool)>::HandlerType::Method(self,
                                                                     &FacebookManagerBehaviour::OnPause);
}
}  // namespace

void FacebookManager::Initialize() {
    // Must come before the behaviour is created: the flag is static and would otherwise carry over
    // from an earlier run into the first `Activate`.
    FacebookManagerBehaviour::sdkInitialized = false;
    TolvarCore::InitializeManagerBehaviour<FacebookManagerBehaviour>();
    AnalyticsManager::Subscribe<IFacebookEvent>([](const IFacebookEvent& e) { SendEvent(e); });
}

void FacebookManager::SendEvent(const IAnalyticsEvent& data) {
    AnalyticsServices::Deliver(AnalyticsServices::Facebook(), data.GetEventName(),
                               ToJson(data.GetEventParameters()));
}

void FacebookManagerBehaviour::Awake() {
    Vantle::Engine::Application::PauseChanged() += PauseHandler(this);
    Activate();
}

void FacebookManagerBehaviour::OnDestroy() {
    Vantle::Engine::Application::PauseChanged() -= PauseHandler(this);
}

void FacebookManagerBehaviour::OnPause(bool paused) {
    if (!paused) Activate();
}

void FacebookManagerBehaviour::Activate() {
    // A resume that arrives while the first activation is still being delivered returns here, so
    // it is not reported twice.
    if (isInitializing) return;
    if (sdkInitialized) return ActivateApp();
    // The local SDK completes its initialisation at once.
    isInitializing = true;
    sdkInitialized = true;
    ActivateApp();
    isInitializing = false;
}

void FacebookManagerBehaviour::ActivateApp() {
    AnalyticsServices::Deliver(AnalyticsServices::Facebook(), FacebookManager::ActivateAppEventName);
}

}  // namespace Tolvar::Scripts::Systems::AnalyticsSystem
