/*
 * Starts the AppsFlyer adapter in stages. Initialize hooks the consent event, consent creates an
 * AppsFlyerStarter, and that component waits one second, calls StartSdk and destroys its object.
 * StartSdk subscribes SendEvent only after the developer key has passed its length check, so
 * events sent earlier do not reach this service.
 */
#include "framework/services/analytics/apps_flyer_manager.h"

#include <stdexcept>

#include "base/log.h"
#include "engine/scene/scene_graph.h"
#include "framework/core/bootstrap/require_asset.h"
#include "framework/core/bootstrap/tolvar_core.h"
#include "framework/services/advertising/advertising_manager.h"
#include "framework/services/analytics/analytics_json.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/analytics/analytics_services.h"
#include "framework/services/analytics/analytics_settings.h"

namespace Tolvar::Scripts::Systems::AnalyticsSystem {

using AdvertisingSystem::AdvertisingManager;

void AppsFlyerManager::Initialize() {
    AdvertisingManager::ConsentReceived += &AppsFlyerManager::InitializeAppsFlyer;
}

void AppsFlyerManager::InitializeAppsFlyer() {
    // Once per run, however often consent is announced.
    if (started || starting) return;
    // Covers the wait: started turns true only after the delay, and a second consent announcement
    // in between would otherwise create another starter.
    starting = true;
    TolvarCore::InitializeManagerBehaviour<AppsFlyerStarter>();
}

void AppsFlyerManager::StartSdk() {
    starting = false;
    try {
        const auto& settings = RequireAsset<AnalyticsSettings>("Analytics System/Settings");
        // An empty or 21-character key throws here, before the subscription, so IsStarted() stays
        // false.
        if (settings.appsFlyerDevKey.size() != 22)
            throw std::runtime_error(
                "the developer key (\"appsFlyerDevKey\" in Analytics System/Settings) "
                "must be 22 characters");
        Vantle::Base::Log::Info(std::string("AppsFlyer Version - ") + PluginVersion);
        started = true;
        AnalyticsManager::Subscribe<IAppsFlyerEvent>([](const IAppsFlyerEvent& e) { SendEvent(e); });
    } catch (const std::exception& e) {
        // As an unhandled failure of the start: attribution receives nothing in this run.
        Vantle::Base::Log::Error(std::string("Unhandled exception while starting AppsFlyer: ") + e.what());
    }
}

void AppsFlyerManager::SendEvent(const IAnalyticsEvent& data) {
    // Every value travels as a string: 0.5 becomes "0.5" and true becomes "true".
    AnalyticsServices::Deliver(AnalyticsServices::AppsFlyer(), data.GetEventName(),
                               ToTextJson(data.GetEventParameters()));
}

// Clears only the flags; the subscription itself is dropped by AnalyticsManager::Reset.
void AppsFlyerManager::Reset() {
    started = false;
    starting = false;
}

void AppsFlyerStarter::Start() {
    StartSequence(WaitAndStart());
}

Vantle::Engine::Sequence AppsFlyerStarter::WaitAndStart() {
    co_await Vantle::Engine::WaitSecondsRealtime(1.0);
    AppsFlyerManager::StartSdk();
    // Comes last because the running sequence belongs to a component of this very object.
    Vantle::Engine::Destroy(&gameObject());
}

}  // namespace Tolvar::Scripts::Systems::AnalyticsSystem
