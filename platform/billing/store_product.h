#pragma once
// A product as the billing store describes it.
#include <string>

namespace Vantle::Platform {

/// The store's kinds of product.
enum class ProductType { Consumable, NonConsumable, Subscription };

/// The store's spelling of a kind ("Consumable", "NonConsumable", "Subscription").
const char* ToString(ProductType type);

struct StoreProduct {
    std::string id;
    ProductType type = ProductType::NonConsumable;
    /// Whether it can be bought now.
    bool availableToPurchase = true;
    /// The price in the store's currency, as the store shows it.
    double localizedPrice = 0;
    /// ISO 4217.
    std::string isoCurrencyCode;
    /// The transaction that delivered it, when it was bought or restored.
    std::string transactionId;
};

}  // namespace Vantle::Platform
