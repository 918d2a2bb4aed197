/*
 * Gives the reflection builders a text name for each ad enum value and authored field, and turns
 * the local ad network asset into the platform's settings struct. The Describe functions only pair
 * names with values or member pointers; they hold no state. Settings() carries the data: it reads
 * the asset's fields and passes every float through Decimal on the way to the struct.
 */
#include "framework/services/advertising/advertising_settings.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "base/float_chars.h"
#include "engine/reflection/enum_builder.h"
#include "engine/reflection/type_builder.h"

namespace Vantle::Platform {

// The text is tied to its value by this pair and not by the enumerator's spelling, so an
// enumerator can be renamed in C++ without changing the authored word.
void Describe(Engine::EnumBuilder<AdFill>& e) {
    e.Value("fill", AdFill::Fill)
        .Value("nofill", AdFill::NoFill)
        .Value("fail", AdFill::Fail)
        .Value("skip", AdFill::Skip);
}

void Describe(Engine::EnumBuilder<AdViewer>& e) {
    e.Value("watch", AdViewer::Watch).Value("cancel", AdViewer::Cancel).Value("click", AdViewer::Click);
}

}  // namespace Vantle::Platform

namespace Tolvar::Scripts::Systems::AdvertisingSystem {

void AdUnitsSettings::Describe(Vantle::Engine::TypeBuilder<AdUnitsSettings>& t) {
    t.Field("bannerAdUnit", &AdUnitsSettings::bannerAdUnit)
        .Field("interstitialAdUnit", &AdUnitsSettings::interstitialAdUnit)
        .Field("rewardedAdUnit", &AdUnitsSettings::rewardedAdUnit);
}

// adUnitsSettings is a reference to another asset, so the ad unit ids are described by
// AdUnitsSettings and not repeated here.
void AdvertisingSettings::Describe(Vantle::Engine::TypeBuilder<AdvertisingSettings>& t) {
    t.Field("appId", &AdvertisingSettings::appId)
        .Field("firstInterstitialShowDelay", &AdvertisingSettings::firstInterstitialShowDelay)
        .Field("interstitialShowCooldown", &AdvertisingSettings::interstitialShowCooldown)
        .Field("adLoadDelay", &AdvertisingSettings::adLoadDelay)
        .Field("adUnitsSettings", &AdvertisingSettings::adUnitsSettings)
        .Field("privacyPolicyUrl", &AdvertisingSettings::privacyPolicyUrl);
}

void LocalAdNetworkAsset::Describe(Vantle::Engine::TypeBuilder<LocalAdNetworkAsset>& t) {
    t.Field("initializeDelay", &LocalAdNetworkAsset::initializeDelay)
        .Field("loadDelay", &LocalAdNetworkAsset::loadDelay)
        .Field("rewardedDuration", &LocalAdNetworkAsset::rewardedDuration)
        .Field("interstitialDuration", &LocalAdNetworkAsset::interstitialDuration)
        .Field("cancelAfter", &LocalAdNetworkAsset::cancelAfter)
        .Field("fill", &LocalAdNetworkAsset::fill)
        .Field("viewer", &LocalAdNetworkAsset::viewer)
        .Field("rewardedRevenue", &LocalAdNetworkAsset::rewardedRevenue)
        .Field("interstitialRevenue", &LocalAdNetworkAsset::interstitialRevenue)
        .Field("bannerRevenue", &LocalAdNetworkAsset::bannerRevenue)
        .Field("networkName", &LocalAdNetworkAsset::networkName)
        .Field("countryCode", &LocalAdNetworkAsset::countryCode);
}

namespace {
/// An authored float as the double it reads as in decimal (0.012, not 0.012000000104308128).
double Decimal(float value) {
    // The text ends at the returned pointer and no terminator is relied on; the std::string built
    // from that range supplies the one strtod needs, and it lives until the call returns.
    char buffer[32];
    const auto end = Vantle::FloatToChars(buffer, buffer + sizeof buffer, value).ptr;
    return std::strtod(std::string(buffer, end).c_str(), nullptr);
}
}  // namespace

Vantle::Platform::LocalAdNetworkSettings LocalAdNetworkAsset::Settings() const {
    // A plain widening would turn 0.008f into 0.00800000037997961; through the text "0.008" it
    // becomes the double nearest to 0.008. Whole numbers such as 3 come out the same either way. A
    // new asset field is carried over only when it is also assigned here.
    Vantle::Platform::LocalAdNetworkSettings s;
    s.initializeDelay = Decimal(initializeDelay);
    s.loadDelay = Decimal(loadDelay);
    s.rewardedDuration = Decimal(rewardedDuration);
    s.interstitialDuration = Decimal(interstitialDuration);
    s.cancelAfter = Decimal(cancelAfter);
    s.fill = fill;
    s.viewer = viewer;
    s.rewardedRevenue = Decimal(rewardedRevenue);
    s.interstitialRevenue = Decimal(interstitialRevenue);
    s.bannerRevenue = Decimal(bannerRevenue);
    s.networkName = networkName;
    s.countryCode = countryCode;
    return s;
}

}  // namespace Tolvar::Scripts::Systems::AdvertisingSystem
