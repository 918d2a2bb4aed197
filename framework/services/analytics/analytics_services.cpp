/*
 * Opens each local analytics service on first use and records every delivery in the trace as well.
 * The header's accessors each hand Get their own static slot, so a service is built once and
 * reused until Reset.
 */
#include "framework/services/analytics/analytics_services.h"

#include "base/trace.h"
#include "engine/time/time.h"
#include "platform/files/data_folder.h"

namespace Tolvar::Scripts::Systems::AnalyticsSystem {

Vantle::Platform::LocalAnalyticsService& AnalyticsServices::Get(Service& slot, const char* name) {
    if (!slot)
        slot = std::make_unique<Vantle::Platform::LocalAnalyticsService>(
            name, Vantle::Platform::DataFolder::Path(), [] { return Vantle::Engine::Time::UnscaledTime(); });
    return *slot;
}

void AnalyticsServices::Deliver(Vantle::Platform::LocalAnalyticsService& service, const std::string& event,
                                const nlohmann::ordered_json& params) {
    service.Send(event, params);
    Vantle::Base::Trace::Write(
        "analytics", {{"service", service.Name()}, {"name", event}, {"params", nlohmann::json(params)}});
}

// References obtained from Get dangle after this, so fetch the service again for each use.
void AnalyticsServices::Reset() {
    appMetrica.reset();
    appsFlyer.reset();
    firebase.reset();
    facebook.reset();
}

}  // namespace Tolvar::Scripts::Systems::AnalyticsSystem
