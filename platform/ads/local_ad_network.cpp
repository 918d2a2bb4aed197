/*
 * Simulates an ad network on a clock that moves only in Update. Requests queue their answers
 * through After; Update sets the time, runs the due calls and then advances the full-screen ad.
 * LoadAd's answer puts a unit into loadedUnits, ShowAd takes it out and starts the show, and
 * Finish ends it and reports the outcome. There is room for one full-screen ad and one banner at a
 * time.
 */
#include "platform/ads/local_ad_network.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace Vantle::Platform {

LocalAdNetwork::LocalAdNetwork(LocalAdNetworkSettings s, const std::filesystem::path& logPath)
    : settings(std::move(s)), log(logPath) {}

void LocalAdNetwork::Initialize(const std::string& appKey) {
    // The key itself stays out of the log: only whether one was given.
    Log("initialize", AdFormat::Banner, "", {{"app_key_given", !appKey.empty()}});
    After(settings.initializeDelay, [this] {
        initialized = true;
        Log("initialized", AdFormat::Banner, "", {{"country", settings.countryCode}});
        if (callbacks.sdkInitialized)
            callbacks.sdkInitialized({settings.consentDialogState, settings.countryCode});
    });
}

void LocalAdNetwork::SetHasUserConsent(bool value) {
    consent = value;
    Log("consent", AdFormat::Banner, "", {{"consent", value}});
}

void LocalAdNetwork::SetKeywords(std::vector<std::string> value) {
    keywords = std::move(value);
    Log("keywords", AdFormat::Banner, "", {{"keywords", keywords}});
}

void LocalAdNetwork::LoadAd(AdFormat format, const std::string& adUnitId) {
    Log("load", format, adUnitId);
    // The outcome is decided when the delay ends, so a SetFill made in between still counts. Only
    // NoFill fails here; Fail and Skip load normally and take effect in ShowAd.
    After(settings.loadDelay, [this, format, adUnitId] {
        if (settings.fill == AdFill::NoFill) {
            Log("load_failed", format, adUnitId, {{"error", "No Fill"}});
            if (callbacks.loadFailed) callbacks.loadFailed(format, adUnitId, "No Fill");
            return;
        }
        // A set holds each unit once, so loading the same unit twice before showing it still
        // allows only one show.
        loadedUnits.insert(adUnitId);
        Log("loaded", format, adUnitId);
        if (callbacks.loaded) callbacks.loaded(Info(format, adUnitId, ""));
    });
}

void LocalAdNetwork::ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    Log("show", format, adUnitId, {{"placement", placement}});
    AdInfo info = Info(format, adUnitId, placement);
    // Tested before the erase below, so a request refused because of another ad keeps its own
    // loaded ad.
    if (show) return FailDisplay(info, "another ad is on screen");
    // The erase both tests for the ad and uses it up; each show needs a load of its own.
    if (!loadedUnits.erase(adUnitId)) return FailDisplay(info, "no ad loaded");
    // Comes after the erase, so a failed display also costs the loaded ad.
    if (settings.fill == AdFill::Fail) return FailDisplay(info, "display failed");
    Show s;
    s.info = info;
    s.startedAt = now;
    const bool cancels = settings.fill == AdFill::Skip || settings.viewer == AdViewer::Cancel;
    // The minimum keeps an early close from outlasting the ad: with cancelAfter at 5, a 30-second
    // ad ends after 5 seconds and a 3-second ad after 3.
    s.endsAt = now + (cancels ? std::min(settings.cancelAfter, Duration(format)) : Duration(format));
    s.cancels = cancels;
    s.clicks = settings.viewer == AdViewer::Click && !cancels;
    show = s;
    // Revenue is paid for the impression, when the ad starts.
    After(0, [this, info] {
        Log("revenue", info.format, info.adUnitId,
            {{"placement", info.placement}, {"revenue", info.revenue}});
        if (callbacks.revenuePaid) callbacks.revenuePaid(info);
    });
}

void LocalAdNetwork::FailDisplay(AdInfo info, const std::string& why) {
    // Zero delay still goes through the queue, so the failure is reported from RunDue and not
    // inside the caller's ShowAd.
    After(0, [this, info, why] {
        Log("display_failed", info.format, info.adUnitId, {{"placement", info.placement}, {"error", why}});
        if (callbacks.displayFailed) callbacks.displayFailed(info);
    });
}

void LocalAdNetwork::CreateBanner(const std::string& adUnitId, const std::string& backgroundColor) {
    // Replaces any earlier banner. That banner's pending load then finds a different unit and
    // drops out at the check below.
    banner = Banner{adUnitId};
    Log("banner_create", AdFormat::Banner, adUnitId,
        {{"position", "bottom_center"}, {"color", backgroundColor}});
    After(settings.loadDelay, [this, adUnitId] {
        if (!banner || banner->adUnitId != adUnitId) return;  // destroyed meanwhile
        if (settings.fill == AdFill::NoFill) {
            Log("load_failed", AdFormat::Banner, adUnitId, {{"error", "No Fill"}});
            if (callbacks.loadFailed) callbacks.loadFailed(AdFormat::Banner, adUnitId, "No Fill");
            return;
        }
        banner->loaded = true;
        // A local copy, so the revenue report below still has its data if the loaded handler
        // destroys the banner. A banner pays once, on loading, not each time it is shown.
        AdInfo info = Info(AdFormat::Banner, adUnitId, "");
        Log("loaded", AdFormat::Banner, adUnitId);
        if (callbacks.loaded) callbacks.loaded(info);
        Log("revenue", AdFormat::Banner, adUnitId, {{"revenue", info.revenue}});
        if (callbacks.revenuePaid) callbacks.revenuePaid(info);
    });
}

void LocalAdNetwork::ShowBanner(const std::string& adUnitId) {
    // A wrong unit or a repeated call is ignored without a log entry, so the log holds only real
    // changes of visibility.
    if (!banner || banner->adUnitId != adUnitId || banner->visible) return;
    banner->visible = true;
    Log("banner_show", AdFormat::Banner, adUnitId);
}

void LocalAdNetwork::HideBanner(const std::string& adUnitId) {
    if (!banner || banner->adUnitId != adUnitId || !banner->visible) return;
    banner->visible = false;
    Log("banner_hide", AdFormat::Banner, adUnitId);
}

void LocalAdNetwork::DestroyBanner(const std::string& adUnitId) {
    if (!banner || banner->adUnitId != adUnitId) return;
    banner.reset();
    Log("banner_destroy", AdFormat::Banner, adUnitId);
}

std::string LocalAdNetwork::DebuggerReport() const {
    std::ostringstream out;
    out << "Local ad network: " << (initialized ? "initialised" : "starting") << ", consent "
        << (consent ? "given" : "not asked") << ", fill " << static_cast<int>(settings.fill)
        << ", loaded units:";
    for (const auto& unit : loadedUnits) out << ' ' << unit;
    if (show) out << "; showing " << ToString(show->info.format) << " for " << show->info.placement;
    if (banner) out << "; banner " << (banner->visible ? "shown" : "hidden");
    return out.str();
}

void LocalAdNetwork::Update(double time) {
    // The clock moves first because everything below compares against it. RunDue precedes
    // UpdateShow, so an ad shown from a callback starts at the new time.
    now = time;
    RunDue();
    UpdateShow();
}

void LocalAdNetwork::ViewerAct(AdViewerAction action) {
    // Holds a single action: a second one before the next UpdateShow replaces the first. With no
    // ad on screen it waits, and the log marks it as pending.
    viewerAction = action;
    Log("viewer", show ? show->info.format : AdFormat::Rewarded, show ? show->info.adUnitId : "",
        {{"action", action == AdViewerAction::Watch   ? "watch"
                    : action == AdViewerAction::Close ? "close"
                                                      : "fail"},
         {"pending", !show}});
}

void LocalAdNetwork::SetLoaded(const std::string& adUnitId, bool loaded) {
    if (loaded)
        loadedUnits.insert(adUnitId);
    else
        loadedUnits.erase(adUnitId);
}

std::optional<ShowingAd> LocalAdNetwork::Showing() const {
    if (!show) return std::nullopt;
    // The clamp matters to callbacks run by RunDue, when the clock may have passed the end but
    // UpdateShow has not yet closed the ad.
    return ShowingAd{show->info.format, show->info.placement, std::max(0.0, show->endsAt - now)};
}

void LocalAdNetwork::After(double seconds, std::function<void()> call) {
    // The delay counts from the time of the latest Update, not from the moment of the call.
    scheduled.push_back({now + seconds, std::move(call)});
}

void LocalAdNetwork::RunDue() {
    // Calls may schedule more; those due already run in the same update, in order.
    for (std::size_t i = 0; i < scheduled.size();) {
        // Among due calls the place in the queue decides, not the due time: if one due at 2 was
        // queued before one due at 1, an update to 3 runs the first one first.
        if (scheduled[i].due > now) {
            ++i;
            continue;
        }
        // Taken out and erased before it runs, because the call may append to the vector and move
        // its elements.
        auto call = std::move(scheduled[i].call);
        scheduled.erase(scheduled.begin() + static_cast<std::ptrdiff_t>(i));
        call();
        // The loop ends only when no queued call is due, so a handler that reloads after every
        // failure needs a load delay above zero.
        i = 0;
    }
}

void LocalAdNetwork::UpdateShow() {
    if (!show) return;
    if (viewerAction) {
        const AdViewerAction action = *viewerAction;
        // Cleared before Finish, so the action applies to this ad and not to one that a callback
        // shows next.
        viewerAction.reset();
        if (action == AdViewerAction::Fail) return Finish(Ending::Failed);
        if (action == AdViewerAction::Close) return Finish(Ending::Canceled);
        return Finish(Ending::Watched);
    }
    // The click comes once, halfway through: a show from 10 to 40 is clicked at 25. If one update
    // jumps past the end, the click is still reported before the closing.
    if (show->clicks && !show->clicked && now >= (show->startedAt + show->endsAt) / 2) {
        show->clicked = true;
        Log("clicked", show->info.format, show->info.adUnitId, {{"placement", show->info.placement}});
        if (callbacks.clicked) callbacks.clicked(show->info);
        // A handler that calls Update again could end the show, and the line below dereferences
        // it.
        if (!show) return;
    }
    if (now >= show->endsAt) Finish(show->cancels ? Ending::Canceled : Ending::Watched);
}

void LocalAdNetwork::Finish(Ending ending) {
    // Copied and cleared before the callbacks, so a handler can show the next loaded ad at once
    // without being refused for this one.
    const AdInfo info = show->info;
    show.reset();
    if (ending == Ending::Failed) {
        Log("display_failed", info.format, info.adUnitId,
            {{"placement", info.placement}, {"error", "viewer"}});
        if (callbacks.displayFailed) callbacks.displayFailed(info);
        // A failed ad reports only displayFailed, with neither reward nor hidden, so code waiting
        // for the ad to end must listen to both endings.
        return;
    }
    if (ending == Ending::Watched && info.format == AdFormat::Rewarded) {
        Log("reward", info.format, info.adUnitId, {{"placement", info.placement}});
        if (callbacks.rewardReceived) callbacks.rewardReceived(info);
    }
    Log("hidden", info.format, info.adUnitId,
        {{"placement", info.placement}, {"watched", ending == Ending::Watched}});
    if (callbacks.hidden) callbacks.hidden(info);
}

void LocalAdNetwork::Log(const std::string& event, AdFormat format, const std::string& adUnitId,
                         nlohmann::json extra) {
    nlohmann::json record = {{"time", now}, {"event", event}};
    // The rfind at position 0 is a starts-with test. Events about no particular ad, such as
    // consent, pass Banner only as a filler, and this keeps it out of their records.
    if (!adUnitId.empty() || event.rfind("banner", 0) == 0 || event == "load" || event == "show") {
        record["format"] = ToString(format);
        record["unit"] = adUnitId;
    }
    // Fields in extra win over those set above when the names are equal.
    record.update(extra);
    log.Write(record);
}

AdInfo LocalAdNetwork::Info(AdFormat format, const std::string& adUnitId,
                            const std::string& placement) const {
    const double revenue = format == AdFormat::Rewarded       ? settings.rewardedRevenue
                           : format == AdFormat::Interstitial ? settings.interstitialRevenue
                                                              : settings.bannerRevenue;
    return AdInfo{format, adUnitId, settings.networkName, placement, revenue};
}

double LocalAdNetwork::Duration(AdFormat format) const {
    // Every format other than Rewarded gets the interstitial length.
    return format == AdFormat::Rewarded ? settings.rewardedDuration : settings.interstitialDuration;
}

}  // namespace Vantle::Platform
