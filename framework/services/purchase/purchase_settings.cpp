/*
 * Binds the product and local-store assets to the keys used in content, and converts the
 * local-store asset for the billing platform. The string in a Field or Value call is the authored
 * key, so changing one breaks content that uses it, while the C++ member behind it can be renamed
 * freely. Settings hands over the store's behaviour; prices are left out of it and are looked up
 * one product at a time through PriceOf.
 */
#include "framework/services/purchase/purchase_settings.h"

#include "engine/reflection/enum_builder.h"
#include "engine/reflection/type_builder.h"

namespace Vantle::Platform {

void Describe(Engine::EnumBuilder<ProductType>& e) {
    e.Value("Consumable", ProductType::Consumable)
        .Value("NonConsumable", ProductType::NonConsumable)
        .Value("Subscription", ProductType::Subscription);
}

void Describe(Engine::EnumBuilder<PurchaseOutcome>& e) {
    e.Value("complete", PurchaseOutcome::Complete)
        .Value("fail", PurchaseOutcome::Fail)
        .Value("cancel", PurchaseOutcome::Cancel);
}

}  // namespace Vantle::Platform

namespace Tolvar::Scripts::Systems::PurchaseSystem {

void Describe(Vantle::Engine::EnumBuilder<InappType>& e) {
    e.Value("none", InappType::none).Value("hard", InappType::hard).Value("noads", InappType::noads);
}

const char* ToString(InappType type) {
    // There is no default label: none, and a value outside the enum, end at the last return, so
    // the result is never null.
    switch (type) {
        case InappType::hard:
            return "hard";
        case InappType::noads:
            return "noads";
        case InappType::none:
            break;
    }
    return "none";
}

void ProductInfo::Describe(Vantle::Engine::TypeBuilder<ProductInfo>& t) {
    t.Field("productId", &ProductInfo::productId)
        .Field("productName", &ProductInfo::productName)
        .Field("productType", &ProductInfo::type)
        .Field("inappType", &ProductInfo::inappType);
}

void PurchaseSettings::Describe(Vantle::Engine::TypeBuilder<PurchaseSettings>& t) {
    t.Field("products", &PurchaseSettings::products);
}

void LocalStorePrice::Describe(Vantle::Engine::TypeBuilder<LocalStorePrice>& t) {
    t.Field("productId", &LocalStorePrice::productId).Field("price", &LocalStorePrice::price);
}

void LocalStoreAsset::Describe(Vantle::Engine::TypeBuilder<LocalStoreAsset>& t) {
    t.Field("initializeDelay", &LocalStoreAsset::initializeDelay)
        .Field("purchaseDelay", &LocalStoreAsset::purchaseDelay)
        .Field("outcome", &LocalStoreAsset::outcome)
        .Field("available", &LocalStoreAsset::available)
        .Field("currency", &LocalStoreAsset::currency)
        .Field("prices", &LocalStoreAsset::prices);
}

Vantle::Platform::LocalStoreSettings LocalStoreAsset::Settings() const {
    Vantle::Platform::LocalStoreSettings s;
    s.initializeDelay = initializeDelay;
    s.purchaseDelay = purchaseDelay;
    s.outcome = outcome;
    s.available = available;
    s.currency = currency;
    return s;
}

double LocalStoreAsset::PriceOf(const std::string& productId) const {
    // Searches in list order, so the first entry wins when an id is listed twice. The float price
    // is widened to double: 0.99 comes back as about 0.9900000095, so compare with a tolerance.
    for (const auto& p : prices)
        if (p.productId == productId) return p.price;
    // The caller cannot tell an unlisted product from one listed at 0.
    return 0;
}

}  // namespace Tolvar::Scripts::Systems::PurchaseSystem
