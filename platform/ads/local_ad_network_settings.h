#pragma once
// How the local ad network behaves: latencies, fill, the length of its ads and what the viewer
// does. The framework fills it from the "Advertising System/Local Ad Network" asset; `--ads` and the
// script override the fill and the viewer.
#include <string>

namespace Vantle::Platform {

/// How requests are answered.
enum class AdFill {
    /// Loads succeed and ads show.
    Fill,
    /// Every load fails with "No Fill": nothing is ever available.
    NoFill,
    /// Loads succeed but every show fails to display.
    Fail,
    /// Loads succeed; the viewer closes every full-screen ad early, without a reward.
    Skip,
};

/// What the viewer does with a full-screen ad.
enum class AdViewer { Watch, Cancel, Click };

/// Parses "fill", "nofill", "fail" or "skip"; false for anything else.
bool ParseAdFill(const std::string& text, AdFill& out);
/// Parses "watch", "cancel" or "click"; false for anything else.
bool ParseAdViewer(const std::string& text, AdViewer& out);

struct LocalAdNetworkSettings {
    /// Seconds from `Initialize` to its answer.
    double initializeDelay = 0;
    /// Seconds from a load request to its answer.
    double loadDelay = 0.5;
    /// Length of a rewarded video and of an interstitial, in seconds of real time.
    double rewardedDuration = 3;
    double interstitialDuration = 3;
    /// Seconds after which a viewer who cancels closes the ad.
    double cancelAfter = 1;
    AdFill fill = AdFill::Fill;
    AdViewer viewer = AdViewer::Watch;
    /// Revenue of one impression, US dollars.
    double rewardedRevenue = 0.012;
    double interstitialRevenue = 0.008;
    double bannerRevenue = 0.0004;
    std::string networkName = "Local Ad Network";
    std::string countryCode = "US";
    /// 2: no consent dialog applies (the answer for a platform that is not Android).
    int consentDialogState = 2;
};

}  // namespace Vantle::Platform
