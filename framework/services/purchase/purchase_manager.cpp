#include "framework/services/purchase/purchase_manager.h"

#include "engine/core/log.h"
#include "engine/core/reset_registry.h"
#include "framework/core/pubsub/pub_sub_manager.h"
#include "framework/services/purchase/purchase_complete_event.h"

namespace Tolvar::Scripts::Systems::PurchaseSystem {

using PubSubSystem::PubSubManager;

namespace {
[[maybe_unused]] const bool resetJoined =
    Vantle::Engine::ResetRegistry::Join("PurchaseManager", &PurchaseManager::Reset);
}  // namespace

void PurchaseManager::Purchase(const std::string& productId) {
    lastPurchaseRequested = productId;
    Vantle::Engine::Log::Info("PurchaseManager: purchase of '" + productId + "' requested");
}

void PurchaseManager::RestorePurchases() {
    restoreRequests += 1;
    Vantle::Engine::Log::Info("PurchaseManager: restore of purchases requested");
}

void PurchaseManager::InitializeStore() {
    if (storeInitialized) return;
    storeInitialized = true;
    PubSubManager::Publish(StoreInitializedEvent{});
}

void PurchaseManager::CompletePurchase(const std::string& productId) {
    PubSubManager::Publish(PurchaseCompleteEvent{productId});
}

void PurchaseManager::Reset() {
    storeInitialized = false;
    lastPurchaseRequested.clear();
    restoreRequests = 0;
}

}  // namespace Tolvar::Scripts::Systems::PurchaseSystem
