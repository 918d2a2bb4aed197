#pragma once
#include <string>

#include "engine/reflection/asset.h"
#include "engine/scene/ref.h"
#include "platform/ads/local_ad_network_settings.h"

namespace Tolvar::Scripts::Systems::AdvertisingSystem {

/// The mediation ad unit ids; an empty id switches that kind of ad off.
class AdUnitsSettings : public Vantle::Engine::Asset {
    VANTLE_ASSET(AdUnitsSettings)
public:
    std::string bannerAdUnit;
    std::string interstitialAdUnit;
    std::string rewardedAdUnit;

    bool UseBanner() const { return !bannerAdUnit.empty(); }
    bool UseInterstitials() const { return !interstitialAdUnit.empty(); }
    bool UseRewardedAds() const { return !rewardedAdUnit.empty(); }

    static void Describe(Vantle::Engine::TypeBuilder<AdUnitsSettings>& t);
};

/// Settings of the advertising facade ("Advertising System/Settings").
class AdvertisingSettings : public Vantle::Engine::Asset {
    VANTLE_ASSET(AdvertisingSettings)
public:
    /// The mediation service's application key.
    std::string appId;
    /// Seconds from the very first launch to the earliest interstitial.
    int firstInterstitialShowDelay = 0;
    /// Seconds from the end of one ad to the next interstitial.
    int interstitialShowCooldown = 0;
    /// Seconds before a failed load is retried.
    float adLoadDelay = 0;
    /// The ad units; when not set, "Advertising System/Android Live Ads".
    Vantle::Engine::Ref<AdUnitsSettings> adUnitsSettings;
    /// Where the privacy policy is read (the consent dialog's link).
    std::string privacyPolicyUrl;

    static void Describe(Vantle::Engine::TypeBuilder<AdvertisingSettings>& t);
};

/// How the local ad network behaves ("Advertising System/Local Ad Network").
class LocalAdNetworkAsset : public Vantle::Engine::Asset {
    VANTLE_ASSET(LocalAdNetworkAsset)
public:
    float initializeDelay = 0;
    float loadDelay = 0.5f;
    float rewardedDuration = 3;
    float interstitialDuration = 3;
    float cancelAfter = 1;
    Vantle::Platform::AdFill fill = Vantle::Platform::AdFill::Fill;
    Vantle::Platform::AdViewer viewer = Vantle::Platform::AdViewer::Watch;
    float rewardedRevenue = 0.012f;
    float interstitialRevenue = 0.008f;
    float bannerRevenue = 0.0004f;
    std::string networkName = "Local Ad Network";
    std::string countryCode = "US";

    /// The network's settings from these fields.
    Vantle::Platform::LocalAdNetworkSettings Settings() const;

    static void Describe(Vantle::Engine::TypeBuilder<LocalAdNetworkAsset>& t);
};

}  // namespace Tolvar::Scripts::Systems::AdvertisingSystem
