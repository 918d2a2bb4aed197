#pragma once
// The analytics events of advertising: the three video events, the ad revenue and the milestones
// of ads watched in the first day and the first week.
#include <string>
#include <utility>

#include "framework/services/analytics/analytics_event.h"

namespace Tolvar::Scripts::Systems::AdvertisingSystem {

namespace A = AnalyticsSystem;

/// Base of the video events: one ad's type, placement and outcome.
class VideoAdsEvent : public A::IAppMetricaEvent, public A::IFirebaseEvent {
public:
    VideoAdsEvent(std::string adType, std::string placement, std::string result, bool connection)
        : AdType(std::move(adType)),
          Placement(std::move(placement)),
          Result(std::move(result)),
          Connection(connection) {}
    std::string GetEventName() const override { return ""; }
    A::AnalyticsParameters GetEventParameters() const override {
        return {
            {"ad_type", AdType}, {"placement", Placement}, {"result", Result}, {"connection", Connection}};
    }

    /// "rewarded" or "interstitial".
    std::string AdType;
    std::string Placement;
    /// "success", "not_available", "start", "watched", "clicked", "canceled", "failed".
    std::string Result;
    /// The device has internet reachability.
    bool Connection = false;
};

/// Whether an ad was there when asked for.
class VideoAdsAvailableEvent final : public VideoAdsEvent {
public:
    using VideoAdsEvent::VideoAdsEvent;
    std::string GetEventName() const override { return "video_ads_available"; }
};

/// An ad started.
class VideoAdsStartedEvent final : public VideoAdsEvent {
public:
    using VideoAdsEvent::VideoAdsEvent;
    std::string GetEventName() const override { return "video_ads_started"; }
};

/// How an ad ended.
class VideoAdsWatchEvent final : public VideoAdsEvent {
public:
    using VideoAdsEvent::VideoAdsEvent;
    std::string GetEventName() const override { return "video_ads_watch"; }
};

/// The revenue of one impression, for Firebase's purchase event.
class AdRevenuePaidEvent final : public A::IFirebaseEvent, public A::IRevenueEvent {
public:
    /// No name of its own: Firebase receives it as its standard purchase event, so in debug mode
    /// the dispatcher's line after each ad revenue report shows an empty event name, as intended.
    std::string GetEventName() const override { return ""; }
    std::string RevenueCurrency() const override { return Currency; }
    float RevenueValue() const override { return Price; }
    std::string RevenueItemId() const override { return ItemId; }
    std::string RevenueAffiliation() const override { return Affiliation; }
    std::string RevenueTransactionId() const override { return TransactionId; }
    std::string RevenueLocation() const override { return Location; }

    std::string Currency;
    float Price = 0;
    std::string ItemId;
    std::string Affiliation;
    std::string TransactionId;
    std::string Location;
};

using AdsWatchedD0C8 = A::MilestoneEvent<"ads_watched_d0_8">;
using AdsWatchedD0C15 = A::MilestoneEvent<"ads_watched_d0_15">;
using AdsWatchedD0C20 = A::MilestoneEvent<"ads_watched_d0_20">;
using AdsWatchedD7C10 = A::MilestoneEvent<"ads_watched_d7_10">;
using AdsWatchedD7C20 = A::MilestoneEvent<"ads_watched_d7_20">;
using AdsWatchedD7C30 = A::MilestoneEvent<"ads_watched_d7_30">;

}  // namespace Tolvar::Scripts::Systems::AdvertisingSystem
