#pragma once
// The in-app store as the game sees it. Until the billing store is joined up this is a stand-in: the
// store never reports ready (so the menu keeps its no-ads button hidden), and a purchase or a restore
// only logs. The store's side (`InitializeStore`, `CompletePurchase`) lets tests and scripts play it.
#include <string>

namespace Tolvar::Scripts::Systems::PurchaseSystem {

/// Static facade over the store. Main thread only.
class PurchaseManager {
public:
    /// The product that removes the banner and interstitial advertising.
    static constexpr const char* NoAdsProductId = "vantle.no.ads";

    /// Whether the store has its catalogue and can sell.
    static bool IsStoreInitialized() { return storeInitialized; }
    /// Starts buying `productId`; the result comes as a `PurchaseCompleteEvent` on the bus.
    static void Purchase(const std::string& productId);
    /// Asks the store for the products bought before; each comes as a `PurchaseCompleteEvent`.
    static void RestorePurchases();
    /// The product id of the last purchase started, or empty.
    static const std::string& LastPurchaseRequested() { return lastPurchaseRequested; }
    /// How many restores were asked for.
    static int RestoreRequests() { return restoreRequests; }

    // The store's side: what the billing service reports. Tests and scripts drive it.
    /// The store is ready: `IsStoreInitialized` turns true and `StoreInitializedEvent` is published.
    static void InitializeStore();
    /// A product was handed over: publishes `PurchaseCompleteEvent` for it.
    static void CompletePurchase(const std::string& productId);

    /// Back to the state of a fresh process (shutdown and tests).
    static void Reset();

private:
    static inline bool storeInitialized = false;
    static inline std::string lastPurchaseRequested;
    static inline int restoreRequests = 0;
};

}  // namespace Tolvar::Scripts::Systems::PurchaseSystem
