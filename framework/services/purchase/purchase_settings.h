#pragma once
// The products the game sells and how the local store of this machine answers.
#include <string>
#include <vector>

#include "engine/reflection/asset.h"
#include "engine/scene/ref.h"
#include "platform/billing/local_store.h"
#include "platform/billing/store_product.h"

namespace Tolvar::Scripts::Systems::PurchaseSystem {

/// What a product is to the game, for the purchase analytics.
enum class InappType { none = 0, hard = 1, noads = 2 };

/// The lower-case name of an in-app type ("none", "hard", "noads").
const char* ToString(InappType type);

/// One product of the store ("Purchase System/Product No Ads").
class ProductInfo : public Vantle::Engine::Asset {
    VANTLE_ASSET(ProductInfo)
public:
    std::string productId;
    std::string productName;
    /// The store's kind of product ("productType" in content: "type" names the asset's class there).
    Vantle::Platform::ProductType type = Vantle::Platform::ProductType::NonConsumable;
    InappType inappType = InappType::none;

    const std::string& ProductId() const { return productId; }
    const std::string& ProductName() const { return productName; }
    Vantle::Platform::ProductType Type() const { return type; }
    InappType GetInappType() const { return inappType; }

    static void Describe(Vantle::Engine::TypeBuilder<ProductInfo>& t);
};

/// The products registered with the store at launch ("Purchase System/Settings").
class PurchaseSettings : public Vantle::Engine::Asset {
    VANTLE_ASSET(PurchaseSettings)
public:
    std::vector<Vantle::Engine::Ref<ProductInfo>> products;

    const std::vector<Vantle::Engine::Ref<ProductInfo>>& Products() const { return products; }

    static void Describe(Vantle::Engine::TypeBuilder<PurchaseSettings>& t);
};

/// The price the local store lists a product at.
struct LocalStorePrice {
    std::string productId;
    float price = 0;

    static void Describe(Vantle::Engine::TypeBuilder<LocalStorePrice>& t);
};

/// How the local store behaves ("Purchase System/Local Store").
class LocalStoreAsset : public Vantle::Engine::Asset {
    VANTLE_ASSET(LocalStoreAsset)
public:
    float initializeDelay = 0.5f;
    float purchaseDelay = 1;
    Vantle::Platform::PurchaseOutcome outcome = Vantle::Platform::PurchaseOutcome::Complete;
    bool available = true;
    std::string currency = "USD";
    std::vector<LocalStorePrice> prices;

    /// The store's settings from these fields.
    Vantle::Platform::LocalStoreSettings Settings() const;
    /// The listed price of `productId`, 0 when none is given.
    double PriceOf(const std::string& productId) const;

    static void Describe(Vantle::Engine::TypeBuilder<LocalStoreAsset>& t);
};

}  // namespace Tolvar::Scripts::Systems::PurchaseSystem
