/*
 * Builds the local store from the configured assets and turns its callbacks into shared state, a
 * saved purchase count, analytics and bus events. `Initialize` creates the store and hooks up the
 * listener; after that, answers arrive as `Tick` passes the current real time to the store. The
 * manager and its listener share two flags: `isStoreInitialized` gates purchases, restores and
 * product lookups, while `isPurchasing` spans a request up to its completion or failure and
 * decides whether a completion is reported to analytics.
 */
#include "framework/services/purchase/purchase_manager.h"

#include <cctype>
#include <utility>

#include "base/log.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "framework/core/bootstrap/require_asset.h"
#include "framework/core/bootstrap/tolvar_core.h"
#include "framework/core/pubsub/pub_sub_manager.h"
#include "framework/core/save/save_manager.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/purchase/purchase_analytics_events.h"
#include "framework/services/purchase/purchase_complete_event.h"
#include "framework/services/purchase/purchase_settings.h"
#include "platform/files/data_folder.h"

namespace Tolvar::Scripts::Systems::PurchaseSystem {

using SaveSystem::SaveManager;
using Vantle::Platform::StoreProduct;

void PurchaseManager::Initialize() {
    settings = &RequireAsset<PurchaseSettings>(SavePath);
    // This asset is optional, unlike the product list: without it the store runs on default
    // settings and each product is registered at price 0.
    const auto* local = Vantle::Engine::Resources::Load<LocalStoreAsset>(LocalStorePath);
    Vantle::Platform::LocalStoreSettings storeSettings =
        local ? local->Settings() : Vantle::Platform::LocalStoreSettings{};
    // Applied after the asset's settings, so an override set before launch wins over the outcome
    // given in content.
    if (outcomeOverride) storeSettings.outcome = *outcomeOverride;
    store = std::make_unique<Vantle::Platform::LocalStore>(
        storeSettings, Vantle::Platform::DataFolder::File(Vantle::Platform::DataFolder::StoreFileName));
    std::vector<Vantle::Platform::StoreProductDefinition> products;
    for (const auto& product : settings->Products())
        if (product)
            products.push_back(
                {product->productId, product->type, local ? local->PriceOf(product->productId) : 0});
    Vantle::Platform::StoreCallbacks callbacks;
    callbacks.initialized = &PurchaseManagerBehaviour::OnInitialized;
    callbacks.initializeFailed = &PurchaseManagerBehaviour::OnInitializeFailed;
    callbacks.processPurchase = &PurchaseManagerBehaviour::ProcessPurchase;
    callbacks.purchaseFailed = &PurchaseManagerBehaviour::OnPurchaseFailed;
    // The callbacks are moved into the store here, so they must be filled in before this call.
    store->Initialize(std::move(products), std::move(callbacks));
    TolvarCore::InitializeManagerBehaviour<PurchaseStoreUpdater>();
}

void PurchaseManager::Purchase(const ProductInfo& product) {
    Purchase(product.productId);
}

void PurchaseManager::Purchase(const std::string& productId) {
    // Recorded ahead of the checks, so a request that is then refused still shows in
    // `LastPurchaseRequested`.
    lastPurchaseRequested = productId;
    if (!isStoreInitialized || !store) return;
    const StoreProduct* product = store->Product(productId);
    if (!product || !product->availableToPurchase) return;
    // Raised before the store is asked: set afterwards, it would overwrite the clearing done by an
    // answer that arrived during the call.
    isPurchasing = true;
    store->InitiatePurchase(productId);
}

void PurchaseManager::RestorePurchases() {
    // Counts the request even when the store is not ready and nothing is restored.
    ++restoreRequests;
    if (isStoreInitialized && store) store->RestoreTransactions();
}

const StoreProduct* PurchaseManager::GetProduct(const ProductInfo& product) {
    return isStoreInitialized && store ? store->Product(product.productId) : nullptr;
}

const ProductInfo* PurchaseManager::TryGetProductInfoByID(const std::string& id) {
    if (!settings) return nullptr;
    for (const auto& product : settings->Products())
        if (product && product->productId == id) return product.Get();
    return nullptr;
}

void PurchaseManager::OverrideOutcome(std::optional<Vantle::Platform::PurchaseOutcome> outcome) {
    outcomeOverride = outcome;
    // An empty value only drops the stored override; a store already running keeps its present
    // outcome.
    if (store && outcome) store->SetOutcome(*outcome);
}

void PurchaseManager::Decide(Vantle::Platform::PurchaseOutcome outcome) {
    if (store) store->Decide(outcome);
}

void PurchaseManager::Tick() {
    if (store) store->Update(Vantle::Engine::Time::RealtimeSinceStartup());
}

void PurchaseManager::InitializeStore() {
    if (store) {
        // A time 1e6 seconds ahead, about 11.6 days, lets a wait such as the asset's default
        // start-up delay of 0.5 seconds count as over within this call.
        store->Update(Vantle::Engine::Time::RealtimeSinceStartup() + 1e6);
        return;
    }
    // No store was started (tests of one screen): the readiness alone, as the store reports it.
    if (isStoreInitialized) return;
    PurchaseManagerBehaviour::OnInitialized();
}

void PurchaseManager::CompletePurchase(const std::string& productId) {
    // An open purchase is only decided here; calling the listener as well would deliver it a
    // second time.
    if (store && store->IsPurchasePending()) {
        store->Decide(Vantle::Platform::PurchaseOutcome::Complete);
        return;
    }
    const StoreProduct* listed = store ? store->Product(productId) : nullptr;
    // A product the store does not list is still delivered, with a record in which only the id is
    // filled in.
    StoreProduct product;
    if (listed)
        product = *listed;
    else
        product.id = productId;
    PurchaseManagerBehaviour::ProcessPurchase(product);
}

// Clearing the override too keeps it from reaching the next `Initialize`. With the store gone,
// `Tick` and `Decide` do nothing.
void PurchaseManager::Reset() {
    settings = nullptr;
    store.reset();
    outcomeOverride.reset();
    isStoreInitialized = false;
    isPurchasing = false;
    lastPurchaseRequested.clear();
    restoreRequests = 0;
}

void PurchaseManagerBehaviour::OnInitialized() {
    // Set before publishing, so a subscriber that reacts at once can already look up products or
    // start a purchase.
    PurchaseManager::isStoreInitialized = true;
    PubSubSystem::PubSubManager::Publish(StoreInitializedEvent{});
}

void PurchaseManagerBehaviour::OnInitializeFailed(const std::string& reason) {
    // The store stays closed for the run; the menu keeps its purchase buttons hidden.
    Vantle::Base::Log::Warning("The store could not start (" + reason +
                               "); nothing can be bought in this run");
}

void PurchaseManagerBehaviour::ProcessPurchase(const StoreProduct& purchase) {
    const ProductInfo* info = PurchaseManager::TryGetProductInfoByID(purchase.id);
    // An id missing from the settings is reported as `none`, and its completion is still
    // published.
    const InappType inappType = info ? info->inappType : InappType::none;
    // Deliveries that arrive with no purchase under way skip this block, so they neither send
    // analytics nor raise the saved quantity.
    if (PurchaseManager::isPurchasing) {
        PaymentSucceededEvent payment;
        payment.InappID = purchase.id;
        payment.Currency = purchase.isoCurrencyCode;
        payment.Price = static_cast<float>(purchase.localizedPrice);
        payment.InappType = ToString(inappType);
        payment.TransactionId = purchase.transactionId;
        AnalyticsSystem::AnalyticsManager::SendEvent(payment);

        // A missing key loads as 0, so the first reported purchase sends quantity 1 and the next
        // one 2.
        const int quantity = SaveManager::Load<int>(PurchaseManager::QuantitySaveKey, 0) + 1;
        SaveManager::Save(PurchaseManager::QuantitySaveKey, quantity);
        AfPurchaseEvent af;
        af.InappID = purchase.id;
        af.Currency = purchase.isoCurrencyCode;
        af.Price = payment.Price;
        af.InappType = Vantle::Platform::ToString(purchase.type);
        af.TotalQuantity = static_cast<float>(quantity);
        AnalyticsSystem::AnalyticsManager::SendEvent(af);
    }
    PubSubSystem::PubSubManager::Publish(PurchaseCompleteEvent{purchase.id, purchase});
    PurchaseManager::isPurchasing = false;
    // The local store finishes every transaction it delivers: none is left pending.
}

void PurchaseManagerBehaviour::OnPurchaseFailed(const StoreProduct&, const std::string&) {
    PurchaseManager::isPurchasing = false;
}

void PurchaseStoreUpdater::Update() {
    PurchaseManager::Tick();
}

}  // namespace Tolvar::Scripts::Systems::PurchaseSystem
