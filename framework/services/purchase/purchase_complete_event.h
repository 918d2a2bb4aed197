#pragma once
// The event bus records of the in-app store: it became ready, or a product was bought or restored.
#include <string>

namespace Tolvar::Scripts::Systems::PurchaseSystem {

/// Published once, when the store has its product catalogue and can sell.
struct StoreInitializedEvent {};

/// Published when a purchase or a restore hands the player a product.
struct PurchaseCompleteEvent {
    /// The store's product id ("vantle.no.ads").
    std::string ProductId;
};

}  // namespace Tolvar::Scripts::Systems::PurchaseSystem
