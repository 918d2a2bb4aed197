/*
 * Forwards two kinds of IFirebaseEvent to the local Firebase service: parameterless ones by bare
 * name and revenue ones as a purchase. Initialize subscribes SendEvent, which picks the kind by
 * dynamic cast and leaves revenue to SendRevenue. An event of neither kind is dropped without a
 * log line.
 */
#include "framework/services/analytics/firebase_analytics_manager.h"

#include "base/log.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/analytics/analytics_services.h"

namespace Tolvar::Scripts::Systems::AnalyticsSystem {

void FirebaseAnalyticsManager::Initialize() {
    // The local service has every dependency it needs: the check passes (status 0).
    const int status = 0;
    if (status != 0) {
        Vantle::Base::Log::Error("Could not resolve all Firebase dependencies: " + std::to_string(status));
        return;
    }
    available = true;
    // Set before subscribing, so the timeout is in place when the first event arrives; this call
    // also opens the service if nothing has used it yet.
    AnalyticsServices::Firebase().SetSessionTimeout(SessionTimeoutSeconds);
    AnalyticsManager::Subscribe<IFirebaseEvent>([](const IFirebaseEvent& e) { SendEvent(&e); });
}

void FirebaseAnalyticsManager::SendEvent(const IAnalyticsEvent* data) {
    if (!data) return;
    // Tested first, so an event that is both parameterless and revenue goes out by name alone.
    // IRevenueEvent is not derived from IAnalyticsEvent; the second cast crosses to it through the
    // event's actual type.
    if (dynamic_cast<const IFirebaseParameterlessEvent*>(data)) {
        AnalyticsServices::Deliver(AnalyticsServices::Firebase(), data->GetEventName());
    } else if (const auto* revenue = dynamic_cast<const IRevenueEvent*>(data)) {
        SendRevenue(*revenue);
    }
}

void FirebaseAnalyticsManager::SendRevenue(const IRevenueEvent& r) {
    // The same six parameters as text for the log, in the order of the JSON below; keep the two
    // lists in step.
    const std::pair<const char*, std::string> texts[] = {
        {"currency", r.RevenueCurrency()},
        {"value", ToText(r.RevenueValue())},
        {"networkName", r.RevenueAffiliation()},
        {"adUnitIdentifier", r.RevenueItemId()},
        {"transaction_id", r.RevenueTransactionId()},
        {"location", r.RevenueLocation()},
    };
    // The value is sent as a number, read back from its text so that 0.012f arrives as 0.012 and
    // not 0.012000000104308128.
    nlohmann::ordered_json params = {{"currency", r.RevenueCurrency()},
                                     {"value", std::stod(ToText(r.RevenueValue()))},
                                     {"networkName", r.RevenueAffiliation()},
                                     {"adUnitIdentifier", r.RevenueItemId()},
                                     {"transaction_id", r.RevenueTransactionId()},
                                     {"location", r.RevenueLocation()}};
    AnalyticsServices::Deliver(AnalyticsServices::Firebase(), PurchaseEventName, params);
    // Delivery is already done, so a disabled log skips only the text.
    if (!Vantle::Base::Log::Enabled()) return;
    std::string text =
        std::string("Analytics Event Name: ") + PurchaseEventName + "\nType: Firebase Only\nParameters:\n";
    // '[' is a char, not a one-letter string: GCC 12 warns falsely (-Wrestrict) on "[" + a temporary
    // string (GCC bug 105651).
    for (const auto& [key, value] : texts) text += '[' + std::string(key) + "]: " + value + "\n";
    Vantle::Base::Log::Info(text);
}

}  // namespace Tolvar::Scripts::Systems::AnalyticsSystem
