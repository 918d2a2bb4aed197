#pragma once
// The analytics events of a purchase the player made: the payment to AppMetrica, the purchase to
// AppsFlyer with its running quantity.
#include <string>

#include "framework/services/analytics/analytics_event.h"

namespace Tolvar::Scripts::Systems::PurchaseSystem {

namespace A = AnalyticsSystem;

/// "payment_succeed".
struct PaymentSucceededEvent final : A::IAppMetricaEvent {
    std::string GetEventName() const override { return "payment_succeed"; }
    A::AnalyticsParameters GetEventParameters() const override {
        return {{"inapp_id", InappID}, {"currency", Currency}, {"price", Price}, {"inapp_type", InappType}};
    }

    std::string InappID;
    std::string Currency;
    float Price = 0;
    /// "none", "hard" or "noads".
    std::string InappType;
    std::string TransactionId;
    std::string Location;
};

/// "af_purchase".
struct AfPurchaseEvent final : A::IAppsFlyerEvent {
    std::string GetEventName() const override { return "af_purchase"; }
    A::AnalyticsParameters GetEventParameters() const override {
        return {{"af_content_id", InappID}, {"af_currency", Currency},      {"af_price", Price},
                {"af_revenue", Price},      {"af_content_type", InappType}, {"af_quantity", TotalQuantity}};
    }

    std::string InappID;
    std::string Currency;
    float Price = 0;
    /// The store's kind of product ("NonConsumable").
    std::string InappType;
    /// Purchases reported so far, this one counted.
    float TotalQuantity = 0;
};

}  // namespace Tolvar::Scripts::Systems::PurchaseSystem
