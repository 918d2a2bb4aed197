// What advertising registers with the other services once the ads are initialised: the no-ads
// purchase on the event bus and the developer console's ad actions.
#include "base/log.h"
#include "framework/core/pubsub/pub_sub_manager.h"
#include "framework/services/advertising/advertising_manager.h"
#include "framework/services/advertising/advertising_settings.h"
#include "framework/services/purchase/purchase_complete_event.h"
#include "platform/console/developer_console.h"

namespace Tolvar::Scripts::Systems::AdvertisingSystem {

void AdvertisingManager::ConnectPurchases() {
    // The no-ads flag itself is set by the game; from then on banner loads, banner shows and
    // interstitials are skipped. Here the banner goes at once.
    PubSubSystem::PubSubManager::RegisterListener<PurchaseSystem::PurchaseCompleteEvent>(
        [](const PurchaseSystem::PurchaseCompleteEvent& event) {
            if (event.ProductId == NoAdsProductId && network && UnitsSettings().UseBanner())
                network->DestroyBanner(UnitsSettings().bannerAdUnit);
        });
}

void AdvertisingManager::RegisterConsoleActions() {
    using Vantle::Platform::DeveloperConsole;
    DeveloperConsole::RegisterAction("Show Mediation Debugger", [] {
        if (network) Vantle::Base::Log::Info(network->DebuggerReport());
    });
    DeveloperConsole::RegisterAction("Disable Ads", &AdvertisingManager::DisableAds);
}

}  // namespace Tolvar::Scripts::Systems::AdvertisingSystem
