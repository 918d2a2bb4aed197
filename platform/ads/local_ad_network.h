#pragma once
// The ad network of this machine: it fills, shows and closes ads as its settings say, on the
// clock `Update` gives it, and logs every request and outcome to ads.jsonl in the data folder. It
// never opens a network connection. Written here because no Debian package simulates an ad
// mediation service.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ads/ad_network.h"
#include "platform/ads/local_ad_network_settings.h"
#include "platform/files/json_lines_file.h"

namespace Vantle::Platform {

class LocalAdNetwork final : public AdNetwork {
public:
    /// A network with `settings` logging to `logPath` (empty: no log file).
    LocalAdNetwork(LocalAdNetworkSettings settings, const std::filesystem::path& logPath);

    void SetCallbacks(AdNetworkCallbacks callbacks) override { this->callbacks = std::move(callbacks); }
    void Initialize(const std::string& appKey) override;
    void SetHasUserConsent(bool consent) override;
    void SetKeywords(std::vector<std::string> keywords) override;
    void LoadAd(AdFormat format, const std::string& adUnitId) override;
    void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) override;
    void CreateBanner(const std::string& adUnitId, const std::string& backgroundColor) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    std::string DebuggerReport() const override;
    void Update(double now) override;
    std::optional<ShowingAd> Showing() const override;
    bool BannerVisible() const override { return banner && banner->visible; }
    void ViewerAct(AdViewerAction action) override;

    /// Changes how later requests are answered (the script and tests).
    void SetFill(AdFill fill) { settings.fill = fill; }
    /// Tests: the unit holds a loaded ad (or none) at once, without a request or a callback.
    void SetLoaded(const std::string& adUnitId, bool loaded);
    const LocalAdNetworkSettings& Settings() const { return settings; }
    /// The targeting keywords last set.
    const std::vector<std::string>& Keywords() const { return keywords; }

private:
    struct Scheduled {
        double due = 0;
        std::function<void()> call;
    };
    struct Show {
        AdInfo info;
        double startedAt = 0;
        double endsAt = 0;
        /// The viewer closes it early, without a reward.
        bool cancels = false;
        bool clicks = false;
        bool clicked = false;
    };
    struct Banner {
        std::string adUnitId;
        bool loaded = false;
        bool visible = false;
    };
    enum class Ending { Watched, Canceled, Failed };

    void After(double seconds, std::function<void()> call);
    void RunDue();
    void UpdateShow();
    void Finish(Ending ending);
    void FailDisplay(AdInfo info, const std::string& why);
    void Log(const std::string& event, AdFormat format, const std::string& adUnitId,
             nlohmann::json extra = nlohmann::json::object());
    AdInfo Info(AdFormat format, const std::string& adUnitId, const std::string& placement) const;
    double Duration(AdFormat format) const;

    LocalAdNetworkSettings settings;
    JsonLinesFile log;
    AdNetworkCallbacks callbacks;
    double now = 0;
    std::vector<Scheduled> scheduled;
    std::set<std::string> loadedUnits;
    std::optional<Show> show;
    std::optional<Banner> banner;
    std::optional<AdViewerAction> viewerAction;
    std::vector<std::string> keywords;
    bool initialized = false;
    bool consent = false;
};

}  // namespace Vantle::Platform
