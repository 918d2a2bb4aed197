/*
 * Opens the store page whose address comes from a settings asset. `Initialize` has to run first:
 * before it, and again after `Reset`, the settings pointer is null and a request does nothing.
 */
#include "framework/core/store_review/store_review_manager.h"

#include "base/reset_registry.h"
#include "engine/reflection/type_builder.h"
#include "framework/core/bootstrap/require_asset.h"
#include "platform/browser/web_browser.h"

namespace Tolvar::Scripts::Systems::StoreReviewSystem {

void StoreReviewSettings::Describe(Vantle::Engine::TypeBuilder<StoreReviewSettings>& t) {
    t.Field("minIntervalInHoursBetweenRequests", &StoreReviewSettings::minIntervalInHoursBetweenRequests)
        .Field("appStoreLink", &StoreReviewSettings::appStoreLink);
}

void StoreReviewManager::Initialize() {
    // Only the asset's address is kept, so the asset must stay alive until `Reset`.
    settings = &RequireAsset<StoreReviewSettings>(SettingsPath);
}

void StoreReviewManager::RequestStoreReviewFromLink() {
    if (settings) Vantle::Platform::WebBrowser::Open(settings->AppStoreLink());
}

}  // namespace Tolvar::Scripts::Systems::StoreReviewSystem
