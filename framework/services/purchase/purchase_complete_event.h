#pragma once
#include <string>

#include "platform/billing/store_product.h"

namespace Tolvar::Scripts::Systems::PurchaseSystem {

/// Published on the event bus for every completed store transaction: bought now, restored, or an
/// owned product the store delivers again at start.
struct PurchaseCompleteEvent {
    std::string ProductId;
    Vantle::Platform::StoreProduct PurchasedProduct;
};

/// Published once the store is ready for purchases.
struct StoreInitializedEvent {};

}  // namespace Tolvar::Scripts::Systems::PurchaseSystem
