#pragma once
// The in-app store as the game sees it: the configured products are registered at launch, the
// store reports when it is ready, purchases are started here, and every completed transaction
// (bought now, restored, or an owned product delivered again at start) becomes a
// `PurchaseCompleteEvent` on the event bus. Purchases the player started in this run are reported
// to analytics. Main thread only; the store answers from its update, every frame.
#include <memory>
#include <optional>
#include <string>

#include "base/reset_registry.h"
#include "engine/scene/component.h"
#include "platform/billing/local_store.h"

namespace Tolvar::Scripts::Systems::PurchaseSystem {

class ProductInfo;
class PurchaseSettings;

class PurchaseManager {
public:
    /// Resource path of the product list.
    static constexpr const char* SavePath = "Purchase System/Settings";
    /// Resource path of the local store's behaviour.
    static constexpr const char* LocalStorePath = "Purchase System/Local Store";
    /// The product that removes the banner and interstitial advertising.
    static constexpr const char* NoAdsProductId = "vantle.no.ads";
    /// Save key: purchases reported to attribution so far.
    static constexpr const char* QuantitySaveKey = "TVTQ";

    /// Launch method: registers the products and starts the store.
    static void Initialize();
    /// Starts buying `product` when the store is ready and lists it as purchasable; otherwise
    /// nothing happens.
    static void Purchase(const ProductInfo& product);
    /// The same by the product's id.
    static void Purchase(const std::string& productId);
    /// Asks the store for the purchases made before; each comes back as a `PurchaseCompleteEvent`.
    static void RestorePurchases();
    /// The store's record of `product`, or null while the store is not ready.
    static const Vantle::Platform::StoreProduct* GetProduct(const ProductInfo& product);
    /// The first configured product with `id`, or null.
    static const ProductInfo* TryGetProductInfoByID(const std::string& id);
    /// Whether the store is ready.
    static bool IsStoreInitialized() { return isStoreInitialized; }
    /// Whether a purchase started here waits for the store's answer.
    static bool IsPurchasing() { return isPurchasing; }

    // Automation: the script's store actions and tests.
    /// Overrides how the store answers purchases from the next `Initialize` on (and at once).
    static void OverrideOutcome(std::optional<Vantle::Platform::PurchaseOutcome> outcome);
    /// The person at the purchase dialog answers now (or decides the next purchase).
    static void Decide(Vantle::Platform::PurchaseOutcome outcome);
    /// The store, or null before `Initialize`.
    static Vantle::Platform::LocalStore* Store() { return store.get(); }
    /// Advances the store to the current real time and delivers its answers.
    static void Tick();
    /// The product id of the last purchase asked for, or empty.
    static const std::string& LastPurchaseRequested() { return lastPurchaseRequested; }
    /// How many restores were asked for.
    static int RestoreRequests() { return restoreRequests; }
    /// Tests and scripts: the store answers its start-up now (ready, owned products delivered);
    /// without a started store, `IsStoreInitialized` turns true and `StoreInitializedEvent` is
    /// published.
    static void InitializeStore();
    /// Tests and scripts: the store hands `productId` over now: the open purchase completes, or,
    /// with none open, the product is delivered as the store delivers an owned one.
    static void CompletePurchase(const std::string& productId);

    static void Reset();

private:
    friend class PurchaseManagerBehaviour;
    static inline const PurchaseSettings* settings = nullptr;
    static inline std::unique_ptr<Vantle::Platform::LocalStore> store;
    static inline std::optional<Vantle::Platform::PurchaseOutcome> outcomeOverride;
    static inline bool isStoreInitialized = false;
    static inline bool isPurchasing = false;
    static inline std::string lastPurchaseRequested;
    static inline int restoreRequests = 0;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("PurchaseManager", &PurchaseManager::Reset);
};

/// The listener the store answers: readiness, completed transactions, failures.
class PurchaseManagerBehaviour {
public:
    static void OnInitialized();
    static void OnInitializeFailed(const std::string& reason);
    static void ProcessPurchase(const Vantle::Platform::StoreProduct& purchase);
    static void OnPurchaseFailed(const Vantle::Platform::StoreProduct& product, const std::string& reason);
};

/// Drives the store every frame, under the framework holder.
class PurchaseStoreUpdater final : public Vantle::Engine::Component {
    VANTLE_COMPONENT(PurchaseStoreUpdater)
protected:
    void Update() override;
};

}  // namespace Tolvar::Scripts::Systems::PurchaseSystem
