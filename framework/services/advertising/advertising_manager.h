#pragma once
// The advertising service as the game sees it. Until the ad network is joined up this is a stand-in:
// no rewarded video is loaded (so the screens show their unavailable looks and a request is answered
// "not rewarded" at once), interstitials close at once, and consent needs no dialog. Every callback
// runs on the main thread, from inside the call or from `FinishRewardedAd`.
#include <functional>
#include <string>

#include "engine/core/delegate.h"

namespace Tolvar::Scripts::Systems::AdvertisingSystem {

/// Told once whether the player was rewarded (the video was watched to the end).
using RewardedAdClosedDelegate = std::function<void(bool success)>;
/// Told once when an interstitial has ended, or at once when none was shown.
using InterstitialAdClosedDelegate = std::function<void()>;

/// Static facade over rewarded videos, interstitials and consent. Main thread only.
class AdvertisingManager {
public:
    /// Shows a rewarded video for `placement` ("get_x2_money", "revive" ...). The callback comes
    /// exactly once: false at once when no video is loaded, otherwise when the video closes.
    static void ShowRewardedAd(const std::string& placement, RewardedAdClosedDelegate onRewardedAdClosed);
    /// Shows an interstitial for `placement` ("level_complete", "level_failed"); the stand-in never
    /// has one, so the callback (which may be empty) runs at once.
    static void ShowInterstitial(const std::string& placement,
                                 InterstitialAdClosedDelegate onInterstitialAdClosed);
    /// Whether a rewarded video is loaded; screens read it every frame to pick a button's look.
    static bool IsRewardedAdAvailable() { return rewardedAdAvailable; }
    /// Whether the ads were initialised (consent given or not needed).
    static bool IsConsentReceived() { return consentReceived; }
    /// The placement of the last rewarded request.
    static const std::string& RewardedAdPlacement() { return rewardedAdPlacement; }
    /// The placement of the last interstitial request.
    static const std::string& InterstitialPlacement() { return interstitialPlacement; }
    /// True while a rewarded video is on screen (between the request and its close).
    static bool IsRewardedAdShowing() { return static_cast<bool>(onRewardedAdClosedEvent); }

    /// Raised once, when consent is first handled. Starts with a handler that does nothing.
    static inline Vantle::Engine::Delegate<void()> ConsentReceived =
        Vantle::Engine::Delegate<void()>::DoNothing();

    // The stand-in network's side: what a real network reports through its callbacks. Scripts,
    // the bot and tests drive it; the game itself never calls these.
    /// Marks a rewarded video loaded or not.
    static void SetRewardedAdAvailable(bool value) { rewardedAdAvailable = value; }
    /// Closes the video on screen, rewarded or not, and calls the requester back. Nothing when no
    /// video is showing.
    static void FinishRewardedAd(bool rewarded);
    /// Consent is handled: `IsConsentReceived` turns true and `ConsentReceived` is raised, once.
    static void ReceiveConsent();
    /// Consent not yet handled, as at the first launch before the dialog (tests of the loading screen).
    static void SetConsentPending();

    /// The launch method: the stand-in needs no consent dialog, so consent is handled at once.
    static void Initialize();
    /// Back to the state of a fresh process (shutdown and tests).
    static void Reset();

private:
    static inline bool rewardedAdAvailable = false;
    static inline bool consentReceived = false;
    static inline std::string rewardedAdPlacement;
    static inline std::string interstitialPlacement;
    static inline RewardedAdClosedDelegate onRewardedAdClosedEvent;
    static inline float currentTimeScale = 1;
};

}  // namespace Tolvar::Scripts::Systems::AdvertisingSystem
