#pragma once
#include "engine/scene/component.h"
#include "framework/services/analytics/analytics_event.h"

namespace Tolvar::Scripts::Systems::AnalyticsSystem {

/// The Facebook app-events adapter. No event of this game is marked for it; what it visibly does
/// is report an app activation at start and at every resume.
class FacebookManager {
public:
    /// The event name of an app activation.
    static constexpr const char* ActivateAppEventName = "fb_mobile_activate_app";

    /// Launch method: creates the behaviour and subscribes for `IFacebookEvent`.
    static void Initialize();
    static void SendEvent(const IAnalyticsEvent& data);
};

/// Reports the app activation when created and when the application resumes from a pause.
class FacebookManagerBehaviour final : public Vantle::Engine::Component {
    VANTLE_COMPONENT(FacebookManagerBehaviour)
public:
    /// Initialises the SDK if needed and reports an activation.
    void Activate();
    /// The application paused (true) or resumed (false).
    void OnPause(bool paused);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ActivateApp();

    bool isInitializing = false;
    // Not in the reset registry: private to the source file, and `FacebookManager::Initialize`
    // clears it for every run.
    static inline bool sdkInitialized = false;
    friend class FacebookManager;
};

}  // namespace Tolvar::Scripts::Systems::AnalyticsSystem
