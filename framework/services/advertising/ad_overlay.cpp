/*
 * Mirrors the ad network's state onto the overlay's objects by polling it each frame, without
 * subscribing to ad callbacks. A showing ad turns the card on and fills its texts; otherwise the
 * card is off and the banner strip follows the network.
 */
#include "framework/services/advertising/ad_overlay.h"

#include <cmath>

#include "engine/reflection/type_builder.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "framework/services/advertising/advertising_manager.h"

namespace Tolvar::Scripts::Systems::AdvertisingSystem {

void AdOverlay::Describe(Vantle::Engine::TypeBuilder<AdOverlay>& t) {
    t.Field("card", &AdOverlay::card)
        .Field("titleText", &AdOverlay::titleText)
        .Field("countdownText", &AdOverlay::countdownText)
        .Field("placementText", &AdOverlay::placementText)
        .Field("banner", &AdOverlay::banner);
}

void AdOverlay::Start() {
    // Applies the current state at once, before the first regular late update.
    LateUpdate();
}

void AdOverlay::LateUpdate() {
    const Vantle::Platform::AdNetwork* network = AdvertisingManager::Network();
    const auto showing = network ? network->Showing() : std::nullopt;
    if (card && card->ActiveSelf() != showing.has_value()) card->SetActive(showing.has_value());
    if (banner) {
        // A full-screen ad hides the strip even if the network still reports its banner visible.
        const bool bannerShown = network && network->BannerVisible() && !showing;
        if (banner->ActiveSelf() != bannerShown) banner->SetActive(bannerShown);
    }
    if (!showing) return;
    const bool rewarded = showing->format == Vantle::Platform::AdFormat::Rewarded;
    if (titleText) titleText->SetText(rewarded ? "Rewarded video" : "Advertisement");
    if (countdownText)
        countdownText->SetText(std::to_string(static_cast<int>(std::ceil(showing->remaining))));
    if (placementText) placementText->SetText(showing->placement);
}

}  // namespace Tolvar::Scripts::Systems::AdvertisingSystem
