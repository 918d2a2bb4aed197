/*
 * Runs rewarded videos, interstitials and the banner over one ad network object, with everything
 * kept in static state. Initialize creates the network and its callbacks; the network's start-up
 * answer leads to InitializeAds, which schedules the first loads. OnLoaded raises an availability
 * flag, a show call spends it, freezes the game and parks the caller's callback, and OnHidden or
 * OnDisplayFailed unfreezes the game, asks for the next ad and answers the caller. Tick drives the
 * network, and Initialize has to run before ads are shown, because the settings and the network
 * come from it.
 */
#include "framework/services/advertising/advertising_manager.h"

#include <limits>
#include <utility>

#include "base/log.h"
#include "engine/core/application.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/time/time.h"
#include "framework/core/bootstrap/require_asset.h"
#include "framework/core/bootstrap/tolvar_core.h"
#include "framework/core/save/save_manager.h"
#include "framework/core/save/saved_value_repair.h"
#include "framework/core/save/shared_save_keys.h"
#include "framework/services/advertising/ad_analytics_events.h"
#include "framework/services/advertising/advertising_manager_behaviour.h"
#include "framework/services/advertising/advertising_settings.h"
#include "framework/services/analytics/analytics_manager.h"
#include "platform/ads/local_ad_network.h"
#include "platform/files/data_folder.h"

namespace Tolvar::Scripts::Systems::AdvertisingSystem {

using AnalyticsSystem::AnalyticsManager;
using SaveSystem::SaveManager;
using SaveSystem::SharedSaveKeys;
using Vantle::Base::Log;
using Vantle::Platform::AdFormat;
using Vantle::Platform::AdInfo;

namespace {
constexpr const char* RewardedType = "rewarded";
constexpr const char* InterstitialType = "interstitial";
// Picks the analytics event in SendVideoEvent: Available answers a request, Started goes out just
// before the network is told to show, and Watch reports how the ad ended.
enum VideoEvent { Available, Started, Watch };
// The local network is always reachable; nothing here opens a real connection.
constexpr bool InternetReachable = true;
}  // namespace

void AdvertisingManager::Initialize() {
    settings = &RequireAsset<AdvertisingSettings>(SettingsPath);
    // Needed before the network starts: StartDelayedLoad drops a load without a word when there is
    // no behaviour to run it.
    advertisingManagerBehaviour = TolvarCore::InitializeManagerBehaviour<AdvertisingManagerBehaviour>();
    // With a first delay of 30 and a cool-down of 60 the reference time becomes -30, so
    // ShowInterstitial's test passes once Now() is above 30. On later launches the reference stays
    // 0 and the same test needs more than 60.
    if (!SaveManager::Exists(IsFirstLaunchSaveKey)) {
        // On the first launch ever the first interstitial may come `firstInterstitialShowDelay`
        // seconds after start; on later launches a whole cool-down after start.
        lastAdShowTime = settings->firstInterstitialShowDelay - settings->interstitialShowCooldown;
        SaveManager::Save(IsFirstLaunchSaveKey, true);
    }
    // A network handed in through UseNetwork is kept; it still gets the callbacks below.
    if (!network) CreateNetwork();
    CreateOverlay();
    Vantle::Platform::AdNetworkCallbacks callbacks;
    callbacks.sdkInitialized = &HandleSdkInitialization;
    callbacks.loaded = &OnLoaded;
    callbacks.loadFailed = [](AdFormat format, const std::string&, const std::string&) {
        OnLoadFailed(format);
    };
    callbacks.displayFailed = &OnDisplayFailed;
    callbacks.clicked = &OnClicked;
    callbacks.hidden = &OnHidden;
    // Only notes the reward. The caller is told in OnHidden, when the video closes.
    callbacks.rewardReceived = [](const AdInfo&) { isLastRewardedAdSuccessful = true; };
    callbacks.revenuePaid = &OnRevenuePaid;
    // The callbacks go in before Initialize, so that the start-up answer finds its handler.
    network->SetCallbacks(std::move(callbacks));
    network->Initialize(settings->appId);
}

// Without the asset the settings keep their default values. A fill override is applied last and so
// wins over the asset's fill.
void AdvertisingManager::CreateNetwork() {
    Vantle::Platform::LocalAdNetworkSettings s;
    if (const auto* asset = Vantle::Engine::Resources::Load<LocalAdNetworkAsset>(LocalNetworkPath))
        s = asset->Settings();
    if (fillOverride) s.fill = *fillOverride;
    network = std::make_unique<Vantle::Platform::LocalAdNetwork>(
        s, Vantle::Platform::DataFolder::File(Vantle::Platform::DataFolder::AdsFileName));
}

void AdvertisingManager::CreateOverlay() {
    const auto* overlay = Vantle::Engine::Resources::Load<Vantle::Engine::GameObject>(OverlayPath);
    if (!overlay) {
        Log::Warning(std::string("No ad overlay: ") + OverlayPath + " is missing; ads play unseen");
        return;
    }
    Vantle::Engine::GameObject* copy = Vantle::Engine::Instantiate(*overlay, TolvarCore::BehavioursHolder());
    // Without a holder to hang under, the overlay would be lost with the scene it was made in.
    if (!TolvarCore::BehavioursHolder()) Vantle::Engine::DontDestroyOnLoad(copy);
}

// The choice is made on the first call and cached until Reset. A call before Initialize finds no
// settings, so it would cache the live units and keep them afterwards.
const AdUnitsSettings& AdvertisingManager::UnitsSettings() {
    if (!unitsSettings)
        unitsSettings = settings && settings->adUnitsSettings
                            ? settings->adUnitsSettings.Get()
                            : &RequireAsset<AdUnitsSettings>(LiveAdUnitsPath);
    return *unitsSettings;
}

// Read from the save on each call rather than cached, so a purchase made during the run counts
// from the next check on.
bool AdvertisingManager::IsNoAdsActivated() {
    return SaveManager::Load<bool>(SharedSaveKeys::IsNoAdsActivated, false);
}

// The one clock for the cool-down and for the network's Update. It must not follow the game's time
// scale, which is 0 under an ad.
double AdvertisingManager::Now() {
    return Vantle::Engine::Time::RealtimeSinceStartup();
}

void AdvertisingManager::HandleSdkInitialization(const Vantle::Platform::AdSdkConfiguration& configuration) {
    countryCode = configuration.countryCode;
    // Ads start at once off Android, or when the consent key exists (its value is not read), or
    // when the SDK reports this dialog state.
    if (Vantle::Engine::Application::Platform() != Vantle::Engine::RuntimePlatform::Android ||
        SaveManager::Exists(UserConsentSaveKey) || configuration.consentDialogState == 2) {
        InitializeAds();
    } else {
        RequireGDPR();
    }
    // The limit itself counts as enough: 3000 gives "ram:bad", 3001 gives "ram:good".
    const bool lowMemory = Vantle::Engine::Application::SystemMemorySize() < LowMemoryLimit;
    network->SetKeywords({lowMemory ? "ram:bad" : "ram:good"});
}

// Leaves isConsentReceived false and schedules no load, so the behaviour goes on waiting to
// announce consent.
void AdvertisingManager::RequireGDPR() {
    // Without acceptance no ad is initialised; the dialog of a phone build asks for it. This
    // machine's platform never needs one, so the request is only logged.
    Log::Warning("Advertising waits for the user's consent; no consent dialog exists on this platform");
}

void AdvertisingManager::InitializeAds() {
    // The behaviour's sequence waits for this flag and then raises ConsentReceived; it is not
    // raised from here.
    isConsentReceived = true;
    const AdUnitsSettings& units = UnitsSettings();
    if (units.UseRewardedAds()) StartDelayedLoad(AdFormat::Rewarded, RewardedFirstLoadDelay);
    if (units.UseInterstitials()) StartDelayedLoad(AdFormat::Interstitial, InterstitialFirstLoadDelay);
    if (units.UseBanner()) LoadBanner();
    // The purchase listener only removes a banner, and with no-ads already active LoadBanner has
    // created none.
    if (!IsNoAdsActivated()) ConnectPurchases();
    RegisterConsoleActions();
}

void AdvertisingManager::StartDelayedLoad(AdFormat format, double seconds) {
    if (advertisingManagerBehaviour) advertisingManagerBehaviour->StartDelayedLoad(format, seconds);
}

void AdvertisingManager::RunDelayedLoad(AdFormat format) {
    if (format == AdFormat::Rewarded) LoadRewardedAd();
    if (format == AdFormat::Interstitial) LoadInterstitial();
}

void AdvertisingManager::LoadInterstitial() {
    if (!UnitsSettings().UseInterstitials() || IsNoAdsActivated()) return;
    Log::Info("Load Interstitial");
    network->LoadAd(AdFormat::Interstitial, UnitsSettings().interstitialAdUnit);
}

void AdvertisingManager::LoadRewardedAd() {
    if (!UnitsSettings().UseRewardedAds()) return;
    Log::Info("Load Rewarded Ad");
    network->LoadAd(AdFormat::Rewarded, UnitsSettings().rewardedAdUnit);
}

// Does not check whether the units use a banner; InitializeAds does that before calling.
void AdvertisingManager::LoadBanner() {
    if (IsNoAdsActivated()) return;
    network->CreateBanner(UnitsSettings().bannerAdUnit, "#FFFFFF");
}

void AdvertisingManager::ShowRewardedAd(const std::string& placement,
                                        RewardedAdClosedDelegate onRewardedAdClosed) {
    rewardedAdPlacement = placement;
    // Sent before the check below, so that requests which find no video are counted too.
    SendVideoEvent(Available, RewardedType, placement, isRewardedAdAvailable ? "success" : "not_available");
    // One video at a time: a request while one plays is answered "not rewarded", so that its
    // caller is not left waiting.
    if (!isRewardedAdAvailable || onRewardedAdClosedEvent || !network) {
        if (onRewardedAdClosed) onRewardedAdClosed(false);
        return;
    }
    isRewardedAdAvailable = false;
    isLastRewardedAdClicked = false;
    // Cleared for each video, so that the reward of an earlier one cannot pay for this one.
    isLastRewardedAdSuccessful = false;
    // A non-empty delegate is also the mark that a rewarded video is playing, for the check above
    // and for IsRewardedAdShowing. A caller without a callback therefore gets one that does
    // nothing.
    onRewardedAdClosedEvent = onRewardedAdClosed ? std::move(onRewardedAdClosed) : [](bool) {};
    HandleAdDisplay();
    SendVideoEvent(Started, RewardedType, placement, "start");
    network->ShowAd(AdFormat::Rewarded, UnitsSettings().rewardedAdUnit, placement);
}

void AdvertisingManager::ShowInterstitial(const std::string& placement,
                                          InterstitialAdClosedDelegate onInterstitialAdClosed) {
    // Answered at once and without analytics, since no ad was wanted here.
    if (IsNoAdsActivated() || disableInterstitials || !network) {
        if (onInterstitialAdClosed) onInterstitialAdClosed();
        return;
    }
    interstitialPlacement = placement;
    onInterstitialAdClosedEvent = std::move(onInterstitialAdClosed);
    // The comparison is strict: with the last ad at 100 and a cool-down of 60, a request at 160 is
    // still refused and one at 160.1 goes on. Requests inside the cool-down send no Available
    // event.
    if (UnitsSettings().UseInterstitials() && !adShowing &&
        lastAdShowTime + settings->interstitialShowCooldown < Now()) {
        SendVideoEvent(Available, InterstitialType, placement,
                       isInterstitialAvailable ? "success" : "not_available");
        if (isInterstitialAvailable) {
            isInterstitialAvailable = false;
            isLastInterstitialClicked = false;
            HandleAdDisplay();
            SendVideoEvent(Started, InterstitialType, placement, "start");
            network->ShowAd(AdFormat::Interstitial, UnitsSettings().interstitialAdUnit, placement);
            return;
        }
    }
    // Nothing was shown, so the caller goes on now. The callback is taken out of the field before
    // it runs, because it may ask for another ad and fill the field again. A moved-from
    // std::function has no specified state, hence the explicit null.
    InterstitialAdClosedDelegate callback = std::move(onInterstitialAdClosedEvent);
    onInterstitialAdClosedEvent = nullptr;
    if (callback) callback();
}

// Pairs with HandleAdHide: a game running at 0.5 goes to 0 and returns to 0.5. A second call
// before the hide would save the 0 and leave the game frozen.
void AdvertisingManager::HandleAdDisplay() {
    adShowing = true;
    currentTimeScale = Vantle::Engine::Time::TimeScale();
    Vantle::Engine::Time::SetTimeScale(0);  // the game is frozen under the ad
    if (UnitsSettings().UseBanner()) network->HideBanner(UnitsSettings().bannerAdUnit);
}

void AdvertisingManager::HandleAdHide() {
    adShowing = false;
    Vantle::Engine::Time::SetTimeScale(currentTimeScale);
    if (UnitsSettings().UseBanner()) network->ShowBanner(UnitsSettings().bannerAdUnit);
}

void AdvertisingManager::OnLoaded(const AdInfo& info) {
    if (info.format == AdFormat::Interstitial) {
        Log::Info("Interstitial Available");
        isInterstitialAvailable = true;
    } else if (info.format == AdFormat::Rewarded) {
        Log::Info("Rewarded Ad Available");
        // From here on the next ShowRewardedAd can succeed; the flag falls again when a video is
        // shown.
        isRewardedAdAvailable = true;
    } else if (!IsNoAdsActivated()) {
        network->ShowBanner(info.adUnitId);
    }
}

// A failed rewarded or interstitial load is tried again after the same fixed delay for as long as
// it keeps failing. A failed banner is not retried from here.
void AdvertisingManager::OnLoadFailed(AdFormat format) {
    if (format == AdFormat::Banner) return;
    Log::Info(format == AdFormat::Interstitial ? "Interstitial Load failed" : "Rewarded Ad Load failed");
    StartDelayedLoad(format, settings->adLoadDelay);
}

void AdvertisingManager::OnClicked(const AdInfo& info) {
    if (info.format == AdFormat::Interstitial) isLastInterstitialClicked = true;
    if (info.format == AdFormat::Rewarded) isLastRewardedAdClicked = true;
}

void AdvertisingManager::OnDisplayFailed(const AdInfo& info) {
    if (info.format == AdFormat::Interstitial) {
        // A failed interstitial starts the cool-down just as a shown one does; a failed rewarded
        // video leaves it alone.
        lastAdShowTime = Now();
        SendVideoEvent(Watch, InterstitialType, interstitialPlacement, "failed");
        LoadInterstitial();
        HandleAdHide();
        InterstitialAdClosedDelegate callback = std::move(onInterstitialAdClosedEvent);
        onInterstitialAdClosedEvent = nullptr;
        if (callback) callback();
        return;
    }
    SendVideoEvent(Watch, RewardedType, rewardedAdPlacement, "failed");
    LoadRewardedAd();
    RewardedAdClosedDelegate callback = std::move(onRewardedAdClosedEvent);
    onRewardedAdClosedEvent = nullptr;
    // Time comes back before the caller goes on, so that what it starts runs at once.
    HandleAdHide();
    if (callback) callback(false);
}

void AdvertisingManager::OnHidden(const AdInfo& info) {
    if (info.format == AdFormat::Interstitial) {
        lastAdShowTime = Now();
        SendVideoEvent(Watch, InterstitialType, interstitialPlacement,
                       isLastInterstitialClicked ? "clicked" : "watched");
        LoadInterstitial();
        HandleAdHide();
        IncrementAdsWatchCounter();
        InterstitialAdClosedDelegate callback = std::move(onInterstitialAdClosedEvent);
        onInterstitialAdClosedEvent = nullptr;
        if (callback) callback();
        return;
    }
    const bool rewarded = isLastRewardedAdSuccessful;
    // A click outranks the result: a video that was clicked but not finished is reported as
    // "clicked", while its caller still gets false.
    SendVideoEvent(Watch, RewardedType, rewardedAdPlacement,
                   isLastRewardedAdClicked ? "clicked"
                   : rewarded              ? "watched"
                                           : "canceled");
    LoadRewardedAd();
    if (rewarded) {
        // Dates the ad 20 seconds back: a video ending at 200 counts as 180, so with a cool-down
        // of 60 interstitials return after 240 instead of 260. A canceled video does not move the
        // reference.
        lastAdShowTime = Now() - RewardedCooldownCredit;
        IncrementAdsWatchCounter();
    }
    RewardedAdClosedDelegate callback = std::move(onRewardedAdClosedEvent);
    // Cleared before the callback runs, so that the callback sees no video playing and may ask for
    // the next one.
    onRewardedAdClosedEvent = nullptr;
    HandleAdHide();
    if (callback) callback(rewarded);
}

// Fits the network's data into the analytics fields: the placement travels as TransactionId and
// the network's name as Affiliation. Price is narrowed to float, and Location is the country from
// the SDK's start-up answer.
void AdvertisingManager::OnRevenuePaid(const AdInfo& info) {
    AdRevenuePaidEvent e;
    e.Currency = "USD";
    e.Price = static_cast<float>(info.revenue);
    e.ItemId = info.adUnitId;
    e.Affiliation = info.networkName;
    e.TransactionId = info.placement;
    e.Location = countryCode;
    AnalyticsManager::SendEvent(e);
}

int AdvertisingManager::WatchedAdsCounter() {
    return SaveSystem::RepairedInt(AdsWatchCounterSaveKey, SaveManager::Load<int>(AdsWatchCounterSaveKey, 0),
                                   0, std::numeric_limits<int>::max(), 0);
}

void AdvertisingManager::IncrementAdsWatchCounter() {
    // Stops at the top instead of wrapping round.
    const int count = WatchedAdsCounter();
    const int n = count < std::numeric_limits<int>::max() ? count + 1 : count;
    // Gets the new count, so going from 7 to 8 is what reaches the milestone of 8.
    CheckAdsWatchEvent(n);
    SaveManager::Save(AdsWatchCounterSaveKey, n);
}

// Milestones are tested for equality, which works because the count rises by one per ad. The 20th
// ad half a day after the first launch sends both D0C20 and D7C20. An 8th ad after a day and a
// half sends nothing, and D0C8 is then missed for good.
void AdvertisingManager::CheckAdsWatchEvent(int count) {
    const Vantle::Base::DateTime now = Vantle::Engine::Time::Now();
    // With no stored first launch the current time stands in, which gives 0 days.
    const auto first = SaveManager::Load<Vantle::Base::DateTime>(SharedSaveKeys::FirstTimeLaunchGame, now);
    const double days = (now - first) / (24.0 * 60 * 60);
    if (days <= 1) {
        if (count == 20) AnalyticsManager::SendEvent(AdsWatchedD0C20{});
        if (count == 15) AnalyticsManager::SendEvent(AdsWatchedD0C15{});
        if (count == 8) AnalyticsManager::SendEvent(AdsWatchedD0C8{});
    }
    if (days <= 7) {
        if (count == 30) AnalyticsManager::SendEvent(AdsWatchedD7C30{});
        if (count == 20) AnalyticsManager::SendEvent(AdsWatchedD7C20{});
        if (count == 10) AnalyticsManager::SendEvent(AdsWatchedD7C10{});
    }
}

void AdvertisingManager::SendVideoEvent(int which, const std::string& adType, const std::string& placement,
                                        const std::string& result) {
    if (which == Available)
        AnalyticsManager::SendEvent(VideoAdsAvailableEvent(adType, placement, result, InternetReachable));
    else if (which == Started)
        AnalyticsManager::SendEvent(VideoAdsStartedEvent(adType, placement, result, InternetReachable));
    else
        AnalyticsManager::SendEvent(VideoAdsWatchEvent(adType, placement, result, InternetReachable));
}

// Sets a flag for this run and saves nothing. Rewarded videos go on as before, and interstitials
// may still load but are not shown.
void AdvertisingManager::DisableAds() {
    if (network && UnitsSettings().UseBanner()) network->DestroyBanner(UnitsSettings().bannerAdUnit);
    disableInterstitials = true;
}

// The override is always stored, but a running network changes only if it is the local one and a
// value is given. Passing nothing leaves the running fill as it is until a network is next
// created.
void AdvertisingManager::OverrideFill(std::optional<Vantle::Platform::AdFill> fill) {
    fillOverride = fill;
    if (auto* local = dynamic_cast<Vantle::Platform::LocalAdNetwork*>(network.get()); local && fill)
        local->SetFill(*fill);
}

void AdvertisingManager::ViewerAct(Vantle::Platform::AdViewerAction action) {
    if (network) network->ViewerAct(action);
}

// Sets no callbacks. Only Initialize does, so a network swapped in later would report to nobody.
void AdvertisingManager::UseNetwork(std::unique_ptr<Vantle::Platform::AdNetwork> replacement) {
    network = std::move(replacement);
}

// Asks the network itself; adShowing is this class's own note, already set before ShowAd is
// called.
bool AdvertisingManager::IsAdShowing() {
    return network && network->Showing().has_value();
}

void AdvertisingManager::SetRewardedAdAvailable(bool value) {
    // Keeps the local network in step with the flag; with another kind of network only the flag
    // changes.
    if (auto* local = dynamic_cast<Vantle::Platform::LocalAdNetwork*>(network.get()))
        local->SetLoaded(UnitsSettings().rewardedAdUnit, value);
    isRewardedAdAvailable = value;
}

void AdvertisingManager::FinishRewardedAd(bool rewarded) {
    if (!IsRewardedAdShowing() || !network) return;
    using Vantle::Platform::AdViewerAction;
    network->ViewerAct(rewarded ? AdViewerAction::Watch : AdViewerAction::Close);
    // Delivers the closing now, so that the requester has its answer on return instead of at the
    // next frame's Tick.
    Tick();
}

// Starts no loads; those are scheduled in InitializeAds alone.
void AdvertisingManager::ReceiveConsent() {
    isConsentReceived = true;
    AnnounceConsent();
}

void AdvertisingManager::SetConsentPending() {
    isConsentReceived = false;
    consentAnnounced = false;
}

void AdvertisingManager::AnnounceConsent() {
    // Both the behaviour's sequence and ReceiveConsent come through here. The flag is set before
    // raising, so a handler that leads back here does not raise the event twice.
    if (consentAnnounced) return;
    consentAnnounced = true;
    ConsentReceived();
}

void AdvertisingManager::Tick() {
    if (network) network->Update(Now());
}

// A new static field must be reset here as well, or it carries over into the next run. Saved
// values stay, so the first launch and the ad counter are not forgotten.
void AdvertisingManager::Reset() {
    settings = nullptr;
    unitsSettings = nullptr;
    advertisingManagerBehaviour = nullptr;
    network.reset();
    fillOverride.reset();
    countryCode.clear();
    lastAdShowTime = 0;
    currentTimeScale = 1;
    isInterstitialAvailable = isRewardedAdAvailable = false;
    isLastInterstitialClicked = isLastRewardedAdClicked = isLastRewardedAdSuccessful = false;
    isConsentReceived = consentAnnounced = disableInterstitials = adShowing = false;
    rewardedAdPlacement.clear();
    interstitialPlacement.clear();
    onRewardedAdClosedEvent = nullptr;
    onInterstitialAdClosedEvent = nullptr;
    // Drops the handlers added so far but keeps the delegate callable.
    ConsentReceived = Vantle::Engine::Delegate<void()>::DoNothing();
}

}  // namespace Tolvar::Scripts::Systems::AdvertisingSystem
