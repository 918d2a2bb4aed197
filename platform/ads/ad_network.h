#pragma once
// The ad mediation service as the framework's advertising facade uses it: initialisation, consent,
// targeting keywords, loading and showing rewarded videos and interstitials, a banner, and the
// callbacks a mediation SDK reports. Every callback runs on the main thread, from `Update`, never
// from inside the call that caused it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vantle::Platform {

/// The three kinds of advertising.
enum class AdFormat { Banner, Interstitial, Rewarded };

/// The text form of a format ("banner", "interstitial", "rewarded").
const char* ToString(AdFormat format);

/// What the network tells about one ad.
struct AdInfo {
    AdFormat format = AdFormat::Rewarded;
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    /// Revenue of the impression in US dollars.
    double revenue = 0;
};

/// What the network reports when it is initialised.
struct AdSdkConfiguration {
    /// 1: a consent dialog applies to this user; 2: it does not apply; 0: unknown.
    int consentDialogState = 2;
    /// ISO 3166 country code of the user.
    std::string countryCode;
};

/// The callbacks of the network. Unset ones are skipped.
struct AdNetworkCallbacks {
    std::function<void(const AdSdkConfiguration&)> sdkInitialized;
    std::function<void(const AdInfo&)> loaded;
    std::function<void(AdFormat, const std::string& adUnitId, const std::string& error)> loadFailed;
    std::function<void(const AdInfo&)> displayFailed;
    std::function<void(const AdInfo&)> clicked;
    /// The ad closed (an interstitial or rewarded video left the screen).
    std::function<void(const AdInfo&)> hidden;
    /// A rewarded video earned its reward (comes before `hidden`).
    std::function<void(const AdInfo&)> rewardReceived;
    std::function<void(const AdInfo&)> revenuePaid;
};

/// The full-screen ad on screen now, for the overlay that stands for it in the window.
struct ShowingAd {
    AdFormat format = AdFormat::Rewarded;
    std::string placement;
    /// Seconds until the ad ends by itself.
    double remaining = 0;
};

/// What the person watching does with the ad on screen now (the script's "ad watch|close|fail").
enum class AdViewerAction { Watch, Close, Fail };

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// Sets the callbacks (before `Initialize`).
    virtual void SetCallbacks(AdNetworkCallbacks callbacks) = 0;
    /// Starts the SDK with the application key; `sdkInitialized` answers.
    virtual void Initialize(const std::string& appKey) = 0;
    /// Whether the user has consented to personalised ads.
    virtual void SetHasUserConsent(bool consent) = 0;
    /// Targeting keywords for the next requests ("ram:good").
    virtual void SetKeywords(std::vector<std::string> keywords) = 0;
    /// Loads one ad of the unit; `loaded` or `loadFailed` answers.
    virtual void LoadAd(AdFormat format, const std::string& adUnitId) = 0;
    /// Shows the loaded ad of the unit full screen, for `placement`.
    virtual void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;
    /// Creates (and loads) a banner at the bottom centre with the background colour given as "#RRGGBB".
    virtual void CreateBanner(const std::string& adUnitId, const std::string& backgroundColor) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    /// The network's state as text, as its mediation debugger shows it.
    virtual std::string DebuggerReport() const = 0;

    /// Advances the network to `now` (seconds of real time since the start) and delivers the
    /// callbacks that are due.
    virtual void Update(double now) = 0;
    /// The full-screen ad on screen, if any.
    virtual std::optional<ShowingAd> Showing() const = 0;
    /// Whether a banner is on screen.
    virtual bool BannerVisible() const = 0;
    /// The viewer acts on the ad on screen; with none on screen, on the next one shown.
    virtual void ViewerAct(AdViewerAction action) = 0;
};

}  // namespace Vantle::Platform
