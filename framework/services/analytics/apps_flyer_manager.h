#pragma once
#include "base/reset_registry.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"
#include "framework/services/analytics/analytics_event.h"

namespace Tolvar::Scripts::Systems::AnalyticsSystem {

/// The AppsFlyer attribution adapter. It starts only once advertising consent is settled, one
/// second later, and then sends every `IAppsFlyerEvent` with its parameters as text.
class AppsFlyerManager {
public:
    /// The version the log line names.
    static constexpr const char* PluginVersion = "6.12.2-local";

    /// Launch method: waits for the advertising consent.
    static void Initialize();
    /// Consent is settled: starts the SDK after 1 s and then subscribes.
    static void InitializeAppsFlyer();
    static void SendEvent(const IAnalyticsEvent& data);
    /// Whether the SDK started and the adapter subscribed.
    static bool IsStarted() { return started; }
    static void Reset();

private:
    friend class AppsFlyerStarter;
    static void StartSdk();
    static inline bool started = false;
    static inline bool starting = false;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("AppsFlyerManager", &AppsFlyerManager::Reset);
};

/// Waits the start delay on the main thread, under the framework's holder.
class AppsFlyerStarter final : public Vantle::Engine::Component {
    VANTLE_COMPONENT(AppsFlyerStarter)
protected:
    void Start() override;

private:
    Vantle::Engine::Sequence WaitAndStart();
};

}  // namespace Tolvar::Scripts::Systems::AnalyticsSystem
