/*
 * Simulates a billing store driven by time: `Initialize` and `InitiatePurchase` set due times, and
 * `Update` compares them with its clock and answers through the callbacks. `Decide` can answer an
 * open purchase earlier, from the caller's own stack. Completed purchases of anything but
 * consumables become receipts, which are saved and delivered again after initialisation and on
 * restore. `Update` has to run before purchases work, because products stay hidden until it has
 * marked the store ready.
 */
#include "platform/billing/local_store.h"

#include <fstream>
#include <iostream>
#include <system_error>
#include <utility>

#include "platform/files/atomic_file.h"

namespace Vantle::Platform {

const char* ToString(ProductType type) {
    switch (type) {
        case ProductType::Consumable:
            return "Consumable";
        case ProductType::NonConsumable:
            return "NonConsumable";
        case ProductType::Subscription:
            return "Subscription";
    }
    return "NonConsumable";
}

bool ParsePurchaseOutcome(const std::string& text, PurchaseOutcome& out) {
    if (text == "complete")
        out = PurchaseOutcome::Complete;
    else if (text == "fail")
        out = PurchaseOutcome::Fail;
    else if (text == "cancel")
        out = PurchaseOutcome::Cancel;
    else
        return false;
    return true;
}

LocalStore::LocalStore(LocalStoreSettings s, std::filesystem::path path)
    : settings(std::move(s)), receiptsPath(std::move(path)) {
    LoadReceipts();
}

void LocalStore::Initialize(std::vector<StoreProductDefinition> definitions, StoreCallbacks c) {
    callbacks = std::move(c);
    products.clear();
    for (const auto& d : definitions) {
        StoreProduct p;
        p.id = d.id;
        p.type = d.type;
        p.localizedPrice = d.price;
        p.isoCurrencyCode = settings.currency;
        products.push_back(p);
    }
    // `now` is the time of the last `Update`, so a delay of 0.5 set after `Update(2)` is answered
    // by the first one at 2.5 or later.
    initializeAt = now + settings.initializeDelay;
}

const StoreProduct* LocalStore::Product(const std::string& id) const {
    if (!initialized) return nullptr;
    for (const auto& p : products)
        if (p.id == id) return &p;
    return nullptr;
}

void LocalStore::InitiatePurchase(const std::string& id) {
    const StoreProduct* product = Product(id);
    if (!product) return;
    if (pending) {
        if (callbacks.purchaseFailed) callbacks.purchaseFailed(*product, "purchase in progress");
        return;
    }
    pending = Pending{id, now + settings.purchaseDelay};
    // An outcome decided in advance answers here, before this method returns. `pending` must be
    // set first because `Finish` reads it, and the exchange empties `decided` so that it serves
    // one purchase only.
    if (decided) Finish(*std::exchange(decided, std::nullopt));
}

void LocalStore::RestoreTransactions() {
    if (!initialized) return;
    // A copy, because `processPurchase` may complete another purchase and grow `receipts` during
    // the loop.
    const std::vector<Receipt> copy = receipts;
    for (const Receipt& r : copy) Deliver(r);
}

void LocalStore::Decide(PurchaseOutcome outcome) {
    if (pending)
        Finish(outcome);
    else
        decided = outcome;
}

void LocalStore::Update(double time) {
    now = time;
    if (initializeAt && now >= *initializeAt) {
        initializeAt.reset();
        if (!settings.available) {
            if (callbacks.initializeFailed) callbacks.initializeFailed("PurchasingUnavailable");
            return;
        }
        initialized = true;
        if (callbacks.initialized) callbacks.initialized();
        // Owned products come back at every start; consumables were used up when bought.
        const std::vector<Receipt> copy = receipts;
        for (const Receipt& r : copy) Deliver(r);
    }
    // `settings.outcome` is read when the answer is due, so `SetOutcome` still affects a purchase
    // that is already open.
    if (pending && now >= pending->answerAt) Finish(settings.outcome);
}

std::vector<std::string> LocalStore::Receipts() const {
    std::vector<std::string> ids;
    for (const auto& r : receipts) ids.push_back(r.productId);
    return ids;
}

void LocalStore::Finish(PurchaseOutcome outcome) {
    // The id is copied out and `pending` cleared before any callback, so a callback can start the
    // next purchase without getting "purchase in progress".
    const std::string id = pending->productId;
    pending.reset();
    const StoreProduct* product = Product(id);
    if (!product) return;
    if (outcome != PurchaseOutcome::Complete) {
        const char* reason = outcome == PurchaseOutcome::Cancel ? "UserCancelled" : "PaymentDeclined";
        if (callbacks.purchaseFailed) callbacks.purchaseFailed(*product, reason);
        return;
    }
    Receipt r{id, "local-" + std::to_string(nextTransaction++)};
    // A consumable is used up at once; only what stays owned is kept for restores.
    if (product->type != ProductType::Consumable) {
        receipts.push_back(r);
        // Saved before delivery, so a receipt that reached the disk is still there for the next
        // start if the run ends inside the callback. `nextTransaction` has already moved on: after
        // "local-1" the file holds 2.
        SaveReceipts();
    }
    Deliver(r);
}

void LocalStore::Deliver(const Receipt& r) {
    const StoreProduct* listed = Product(r.productId);
    // A receipt for a product missing from the catalogue is skipped but kept, so a later start
    // that lists the product can deliver it.
    if (!listed || !callbacks.processPurchase) return;
    // A copy, so the transaction id does not stay on the catalogue entry.
    StoreProduct product = *listed;
    product.transactionId = r.transactionId;
    callbacks.processPurchase(product);
}

void LocalStore::LoadReceipts() {
    if (receiptsPath.empty() || !std::filesystem::exists(receiptsPath)) return;
    try {
        std::ifstream in(receiptsPath);
        const nlohmann::json doc = nlohmann::json::parse(in);
        for (const auto& r : doc.at("receipts"))
            receipts.push_back(
                {r.at("product_id").get<std::string>(), r.at("transaction_id").get<std::string>()});
        // A file without the counter continues after its receipts: three of them give 4.
        nextTransaction = doc.value("next_transaction", static_cast<int>(receipts.size()) + 1);
    } catch (const std::exception& e) {
        // Never overwrite what could not be read: it is moved aside and the store starts empty.
        receipts.clear();
        std::error_code ignored;
        std::filesystem::path aside = receiptsPath;
        aside += ".damaged";
        std::filesystem::rename(receiptsPath, aside, ignored);
        std::cerr << receiptsPath.string() << ": unreadable receipts (" << e.what() << "), moved to "
                  << aside.string() << "\n";
    }
}

void LocalStore::SaveReceipts() const {
    if (receiptsPath.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& r : receipts)
        list.push_back({{"product_id", r.productId}, {"transaction_id", r.transactionId}});
    const nlohmann::json doc = {{"receipts", list}, {"next_transaction", nextTransaction}};
    std::string error;
    if (!WriteFileAtomically(receiptsPath, doc.dump(2) + "\n", error))
        std::cerr << error << "; the receipt stays in memory\n";
}

}  // namespace Vantle::Platform
