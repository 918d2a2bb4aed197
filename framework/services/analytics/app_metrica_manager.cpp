#include "framework/services/analytics/app_metrica_manager.h"

#include "framework/services/analytics/analytics_json.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/analytics/analytics_services.h"

namespace Tolvar::Scripts::Systems::AnalyticsSystem {

void AppMetricaManager::Initialize() {
    AnalyticsManager::Subscribe<IAppMetricaEvent>([](const IAppMetricaEvent& e) { SendEvent(e); });
}

void AppMetricaManager::SendEvent(const IAnalyticsEvent& data) {
    // The local service writes each report straight away, which is what the flush asks for.
    AnalyticsServices::Deliver(AnalyticsServices::AppMetrica(), data.GetEventName(),
                               ToJson(data.GetEventParameters()));
}

}  // namespace Tolvar::Scripts::Systems::AnalyticsSystem
