#pragma once
#include "framework/services/analytics/analytics_event.h"

namespace Tolvar::Scripts::Systems::AnalyticsSystem {

/// The AppMetrica adapter: reports every `IAppMetricaEvent` with its name and parameters and
/// flushes at once.
class AppMetricaManager {
public:
    /// Launch method (after `AnalyticsManager`): subscribes for `IAppMetricaEvent`.
    static void Initialize();
    static void SendEvent(const IAnalyticsEvent& data);
};

}  // namespace Tolvar::Scripts::Systems::AnalyticsSystem
