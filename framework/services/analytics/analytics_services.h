#pragma once
// The four analytics services of this machine, made on first use in the data folder. What each
// receives also goes to the run's trace as an "analytics" record.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "base/reset_registry.h"
#include "platform/analytics/local_analytics_service.h"

namespace Tolvar::Scripts::Systems::AnalyticsSystem {

class AnalyticsServices {
public:
    static Vantle::Platform::LocalAnalyticsService& AppMetrica() { return Get(appMetrica, "appmetrica"); }
    static Vantle::Platform::LocalAnalyticsService& AppsFlyer() { return Get(appsFlyer, "appsflyer"); }
    static Vantle::Platform::LocalAnalyticsService& Firebase() { return Get(firebase, "firebase"); }
    static Vantle::Platform::LocalAnalyticsService& Facebook() { return Get(facebook, "facebook"); }

    /// Delivers one event to `service` and traces it.
    static void Deliver(Vantle::Platform::LocalAnalyticsService& service, const std::string& event,
                        const nlohmann::ordered_json& params = nlohmann::ordered_json::object());

    /// Drops the services (shutdown and tests); the next use opens them again.
    static void Reset();

private:
    using Service = std::unique_ptr<Vantle::Platform::LocalAnalyticsService>;
    static Vantle::Platform::LocalAnalyticsService& Get(Service& slot, const char* name);

    static inline Service appMetrica, appsFlyer, firebase, facebook;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("AnalyticsServices", &AnalyticsServices::Reset);
};

}  // namespace Tolvar::Scripts::Systems::AnalyticsSystem
