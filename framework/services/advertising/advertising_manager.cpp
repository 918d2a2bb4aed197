#include "framework/services/advertising/advertising_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/reset_registry.h"
#include "engine/time/time.h"

namespace Tolvar::Scripts::Systems::AdvertisingSystem {

void AdvertisingManager::ShowRewardedAd(const std::string& placement,
                                        RewardedAdClosedDelegate onRewardedAdClosed) {
    rewardedAdPlacement = placement;
    // One video at a time: a second request while one shows is answered "not rewarded", so that
    // its caller is not left waiting.
    if (!rewardedAdAvailable || onRewardedAdClosedEvent) {
        if (onRewardedAdClosed) onRewardedAdClosed(false);
        return;
    }
    onRewardedAdClosedEvent = std::move(onRewardedAdClosed);
    // The game is frozen under the video, as it will be under a real one.
    currentTimeScale = Vantle::Engine::Time::TimeScale();
    Vantle::Engine::Time::SetTimeScale(0);
    Vantle::Engine::Log::Info("Rewarded Ad shown: " + placement);
}

void AdvertisingManager::FinishRewardedAd(bool rewarded) {
    if (!onRewardedAdClosedEvent) return;
    // Cleared before the call: the callback may ask for the next video.
    RewardedAdClosedDelegate callback = std::move(onRewardedAdClosedEvent);
    onRewardedAdClosedEvent = nullptr;
    Vantle::Engine::Time::SetTimeScale(currentTimeScale);
    callback(rewarded);
}

void AdvertisingManager::ShowInterstitial(const std::string& placement,
                                          InterstitialAdClosedDelegate onInterstitialAdClosed) {
    interstitialPlacement = placement;
    if (onInterstitialAdClosed) onInterstitialAdClosed();
}

void AdvertisingManager::ReceiveConsent() {
    if (consentReceived) return;
    consentReceived = true;
    ConsentReceived();
}

void AdvertisingManager::SetConsentPending() {
    consentReceived = false;
}

void AdvertisingManager::Initialize() {
    ReceiveConsent();
}

void AdvertisingManager::Reset() {
    rewardedAdAvailable = false;
    consentReceived = false;
    rewardedAdPlacement.clear();
    interstitialPlacement.clear();
    onRewardedAdClosedEvent = nullptr;
    currentTimeScale = 1;
    ConsentReceived = Vantle::Engine::Delegate<void()>::DoNothing();
}

namespace {
[[maybe_unused]] const bool resetJoined =
    Vantle::Engine::ResetRegistry::Join("AdvertisingManager", &AdvertisingManager::Reset);
}  // namespace

}  // namespace Tolvar::Scripts::Systems::AdvertisingSystem
