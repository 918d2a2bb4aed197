#pragma once
// The advertising service as the game sees it: rewarded videos, interstitials between levels and a
// banner, over the ad network of the platform layer. The game calls only `ShowRewardedAd` and
// `ShowInterstitial`; consent, loading and retrying, freezing the game under an ad, the no-ads
// purchase and the analytics of every ad happen in here. Every callback runs on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/reset_registry.h"
#include "engine/core/delegate.h"
#include "engine/scene/ref.h"
#include "platform/ads/ad_network.h"
#include "platform/ads/local_ad_network_settings.h"

namespace Vantle::Platform {
class LocalAdNetwork;
}

namespace Tolvar::Scripts::Systems::AdvertisingSystem {

class AdvertisingSettings;
class AdUnitsSettings;
class AdvertisingManagerBehaviour;

/// Told once whether the player was rewarded (the video was watched to the end).
using RewardedAdClosedDelegate = std::function<void(bool success)>;
/// Told once when an interstitial has ended, or at once when none was shown.
using InterstitialAdClosedDelegate = std::function<void()>;

/// Static facade over the ad network. Main thread only.
class AdvertisingManager {
public:
    static constexpr const char* SettingsPath = "Advertising System/Settings";
    static constexpr const char* LiveAdUnitsPath = "Advertising System/Android Live Ads";
    static constexpr const char* LocalNetworkPath = "Advertising System/Local Ad Network";
    static constexpr const char* OverlayPath = "Advertising System/Ad Overlay";
    /// Save key: the first launch has happened.
    static constexpr const char* IsFirstLaunchSaveKey = "TV_IFL";
    /// Save key: ads watched to the end, ever.
    static constexpr const char* AdsWatchCounterSaveKey = "TV_AWC";
    /// Save key: the player accepted the consent dialog.
    static constexpr const char* UserConsentSaveKey = "UserConsent";
    /// The product whose purchase removes the banner and the interstitials.
    static constexpr const char* NoAdsProductId = "vantle.no.ads";
    /// Seconds from consent to the first load of each kind.
    static constexpr double RewardedFirstLoadDelay = 5;
    static constexpr double InterstitialFirstLoadDelay = 10;
    /// A rewarded video watched to the end counts this many seconds back for the interstitial
    /// cool-down.
    static constexpr double RewardedCooldownCredit = 20;
    /// Devices with less memory (MB) get the "ram:bad" keyword.
    static constexpr int LowMemoryLimit = 3001;

    /// Launch method: settings, behaviour, first-launch delay, network start.
    static void Initialize();

    /// Shows a rewarded video for `placement` ("get_x2_money", "revive" ...). The callback comes
    /// exactly once: false at once when none is loaded, otherwise when the video closes.
    static void ShowRewardedAd(const std::string& placement, RewardedAdClosedDelegate onRewardedAdClosed);
    /// Shows an interstitial for `placement` ("level_complete", "level_failed") when one is loaded,
    /// allowed and out of its cool-down; the callback (may be empty) comes when it ends, or at once.
    static void ShowInterstitial(const std::string& placement,
                                 InterstitialAdClosedDelegate onInterstitialAdClosed);
    /// Whether a rewarded video is loaded; screens read it every frame to pick a button's look.
    static bool IsRewardedAdAvailable() { return isRewardedAdAvailable; }
    /// Whether an interstitial is loaded.
    static bool IsInterstitialAvailable() { return isInterstitialAvailable; }
    /// Whether the ads were initialised (consent given or not needed).
    static bool IsConsentReceived() { return isConsentReceived; }
    /// The placements of the last requests of each kind.
    static const std::string& RewardedAdPlacement() { return rewardedAdPlacement; }
    static const std::string& InterstitialPlacement() { return interstitialPlacement; }
    /// True while a rewarded video is on screen.
    static bool IsRewardedAdShowing() { return static_cast<bool>(onRewardedAdClosedEvent); }
    /// Ads watched ever ("TV_AWC").
    static int WatchedAdsCounter();
    /// Seconds since start of the end of the last ad, the reference of the interstitial cool-down.
    static double LastAdShowTime() { return lastAdShowTime; }

    /// Debug: removes the banner and stops interstitials for this run.
    static void DisableAds();
    /// Asks the network for an interstitial (not with no-ads or interstitials off).
    static void LoadInterstitial();
    /// Asks the network for a rewarded video (also with no-ads).
    static void LoadRewardedAd();
    /// Creates the banner at the bottom centre (not with no-ads).
    static void LoadBanner();

    /// Raised once, when consent is first handled. Starts with a handler that does nothing.
    static inline Vantle::Engine::Delegate<void()> ConsentReceived =
        Vantle::Engine::Delegate<void()>::DoNothing();

    // Automation: `--ads` and the script's ad actions.
    /// Overrides the network's fill from the next `Initialize` on (and at once when running).
    static void OverrideFill(std::optional<Vantle::Platform::AdFill> fill);
    /// The viewer acts on the ad on screen (or the next one shown).
    static void ViewerAct(Vantle::Platform::AdViewerAction action);
    /// The network, or null before `Initialize`.
    static Vantle::Platform::AdNetwork* Network() { return network.get(); }
    /// Replaces the network (tests); call before `Initialize`.
    static void UseNetwork(std::unique_ptr<Vantle::Platform::AdNetwork> replacement);
    /// Whether a full-screen ad (a rewarded video or an interstitial) is on screen.
    static bool IsAdShowing();

    // Tests drive the local network by hand with these; the game itself never calls them.
    /// The rewarded video is loaded (true) or gone (false) at once, as if the network had answered.
    static void SetRewardedAdAvailable(bool value);
    /// The rewarded video on screen closes now, watched to the end or not, and its requester is
    /// called back before this returns. Nothing when no video is on screen.
    static void FinishRewardedAd(bool rewarded);
    /// Consent is handled now: `IsConsentReceived` turns true and `ConsentReceived` is raised once.
    static void ReceiveConsent();
    /// Consent is not handled yet, as before the network answers (tests of the loading cover).
    static void SetConsentPending();

    /// Advances the network to the current real time and delivers its callbacks (the behaviour
    /// calls it every frame).
    static void Tick();
    /// The delayed load of one kind is due.
    static void RunDelayedLoad(Vantle::Platform::AdFormat format);
    /// Back to the state of a fresh process (shutdown and tests).
    static void Reset();

private:
    static const AdUnitsSettings& UnitsSettings();
    static bool IsNoAdsActivated();
    static double Now();
    static void CreateNetwork();
    static void CreateOverlay();
    static void HandleSdkInitialization(const Vantle::Platform::AdSdkConfiguration& configuration);
    static void RequireGDPR();
    static void InitializeAds();
    static void StartDelayedLoad(Vantle::Platform::AdFormat format, double seconds);
    static void HandleAdDisplay();
    static void HandleAdHide();
    static void IncrementAdsWatchCounter();
    static void CheckAdsWatchEvent(int watchedCount);
    static void SendVideoEvent(int which, const std::string& adType, const std::string& placement,
                               const std::string& result);
    static void OnLoaded(const Vantle::Platform::AdInfo& info);
    static void OnLoadFailed(Vantle::Platform::AdFormat format);
    static void OnDisplayFailed(const Vantle::Platform::AdInfo& info);
    static void OnClicked(const Vantle::Platform::AdInfo& info);
    static void OnHidden(const Vantle::Platform::AdInfo& info);
    static void OnRevenuePaid(const Vantle::Platform::AdInfo& info);
    static void RegisterConsoleActions();
    static void ConnectPurchases();
    static void AnnounceConsent();
    friend class AdvertisingManagerBehaviour;

    static inline const AdvertisingSettings* settings = nullptr;
    static inline const AdUnitsSettings* unitsSettings = nullptr;
    static inline Vantle::Engine::Ref<AdvertisingManagerBehaviour> advertisingManagerBehaviour;
    static inline std::unique_ptr<Vantle::Platform::AdNetwork> network;
    static inline std::optional<Vantle::Platform::AdFill> fillOverride;
    static inline std::string countryCode;
    static inline double lastAdShowTime = 0;
    static inline float currentTimeScale = 1;
    static inline bool isInterstitialAvailable = false;
    static inline bool isRewardedAdAvailable = false;
    static inline bool isLastInterstitialClicked = false;
    static inline bool isLastRewardedAdClicked = false;
    static inline bool isLastRewardedAdSuccessful = false;
    static inline bool isConsentReceived = false;
    static inline bool consentAnnounced = false;
    static inline bool disableInterstitials = false;
    static inline bool adShowing = false;
    static inline std::string rewardedAdPlacement;
    static inline std::string interstitialPlacement;
    static inline RewardedAdClosedDelegate onRewardedAdClosedEvent;
    static inline InterstitialAdClosedDelegate onInterstitialAdClosedEvent;
    // Joined here rather than in the source file: code that only includes this header (a handler
    // added to a public delegate) changes the state, and a binary may then link none of the source.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("AdvertisingManager", &AdvertisingManager::Reset);
};

}  // namespace Tolvar::Scripts::Systems::AdvertisingSystem
