#pragma once
#include "base/reset_registry.h"
#include "framework/services/analytics/analytics_event.h"

namespace Tolvar::Scripts::Systems::AnalyticsSystem {

/// The Firebase adapter: of the `IFirebaseEvent`s it sends parameterless events by name and revenue
/// events as the standard purchase event; any other is not sent.
class FirebaseAnalyticsManager {
public:
    /// The standard purchase event and its parameters.
    static constexpr const char* PurchaseEventName = "purchase";
    /// Seconds of inactivity that end an analytics session.
    static constexpr int SessionTimeoutSeconds = 300;

    /// Launch method (after `AnalyticsManager`): checks the dependencies, then subscribes.
    static void Initialize();
    static void SendEvent(const IAnalyticsEvent* data);
    /// Whether the dependency check passed.
    static bool IsAvailable() { return available; }
    static void Reset() { available = false; }

private:
    static void SendRevenue(const IRevenueEvent& revenue);
    static inline bool available = false;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("FirebaseAnalyticsManager", &FirebaseAnalyticsManager::Reset);
};

}  // namespace Tolvar::Scripts::Systems::AnalyticsSystem
