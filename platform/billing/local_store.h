#pragma once
// The in-app billing store of this machine. It sells the products it is configured with, answers a
// purchase as its settings (or the script) say, and keeps a receipt of every completed purchase in
// store.json in the data folder, apart from the save file: a player who loses the save and restores
// finds what was bought, and owned products are delivered again at every start, as app stores do.
// It never opens a network connection. Written here because no Debian package stands in for an app
// store's billing.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/billing/store_product.h"

namespace Vantle::Platform {

/// How the store answers a purchase.
enum class PurchaseOutcome { Complete, Fail, Cancel };

/// Parses "complete", "fail" or "cancel"; false for anything else.
bool ParsePurchaseOutcome(const std::string& text, PurchaseOutcome& out);

struct LocalStoreSettings {
    /// Seconds from `Initialize` to its answer.
    double initializeDelay = 0.5;
    /// Seconds the purchase dialog stays before the store answers by itself.
    double purchaseDelay = 1;
    PurchaseOutcome outcome = PurchaseOutcome::Complete;
    /// Whether the store answers its initialisation at all (false: it reports a failure).
    bool available = true;
    /// ISO 4217 code of the prices.
    std::string currency = "USD";
};

/// A product the game configures: its id and kind, and the price the store lists it at.
struct StoreProductDefinition {
    std::string id;
    ProductType type = ProductType::NonConsumable;
    double price = 0;
};

/// The listener of the store: every answer comes through it, from `Update`.
struct StoreCallbacks {
    std::function<void()> initialized;
    std::function<void(const std::string& reason)> initializeFailed;
    /// A completed transaction: bought now, restored, or an owned product delivered at start.
    std::function<void(const StoreProduct& product)> processPurchase;
    std::function<void(const StoreProduct& product, const std::string& reason)> purchaseFailed;
};

class LocalStore {
public:
    /// A store with `settings` keeping its receipts in `receiptsPath` (empty: in memory only).
    LocalStore(LocalStoreSettings settings, std::filesystem::path receiptsPath);

    /// Starts the store with the catalogue; `initialized` answers, then each owned
    /// non-consumable or subscription is delivered through `processPurchase`.
    void Initialize(std::vector<StoreProductDefinition> products, StoreCallbacks callbacks);
    bool IsInitialized() const { return initialized; }
    /// The product with `id`, or null when the store does not list it (or is not ready).
    const StoreProduct* Product(const std::string& id) const;
    /// Opens the purchase of `id`; the answer comes after `purchaseDelay`, or at the next
    /// `Decide`. A purchase while another is open fails with "purchase in progress".
    void InitiatePurchase(const std::string& id);
    /// Delivers every receipt again through `processPurchase`.
    void RestoreTransactions();
    /// Whether a purchase is open.
    bool IsPurchasePending() const { return pending.has_value(); }
    /// The person at the purchase dialog answers (the script's "store complete|fail|cancel"); with
    /// no purchase open, it decides the next one.
    void Decide(PurchaseOutcome outcome);
    void SetOutcome(PurchaseOutcome outcome) { settings.outcome = outcome; }
    /// Advances the store to `now` (seconds since start) and delivers what is due.
    void Update(double now);
    /// Product ids with a receipt, in the order bought.
    std::vector<std::string> Receipts() const;

private:
    struct Receipt {
        std::string productId;
        std::string transactionId;
    };
    struct Pending {
        std::string productId;
        double answerAt = 0;
    };

    void LoadReceipts();
    void SaveReceipts() const;
    void Finish(PurchaseOutcome outcome);
    void Deliver(const Receipt& receipt);

    LocalStoreSettings settings;
    std::filesystem::path receiptsPath;
    StoreCallbacks callbacks;
    std::vector<StoreProduct> products;
    std::vector<Receipt> receipts;
    std::optional<Pending> pending;
    std::optional<PurchaseOutcome> decided;
    std::optional<double> initializeAt;
    bool initialized = false;
    double now = 0;
    int nextTransaction = 1;
};

}  // namespace Vantle::Platform
