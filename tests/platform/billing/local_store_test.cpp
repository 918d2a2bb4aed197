// The local billing store: outcomes of a purchase, receipts that outlive the save, restores.
#include "platform/billing/local_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace Vantle::Platform;

// Every store opened in one test shares the receipts file, the call list and the clock, which lets
// a test act out several runs of the game. The random folder name keeps tests that run side by
// side apart.
class LocalStoreTest : public ::testing::Test {
protected:
    LocalStoreTest() {
        std::random_device rd;
        folder = std::filesystem::temp_directory_path() / ("vantle-store-" + std::to_string(rd()));
        std::filesystem::create_directories(folder);
    }
    ~LocalStoreTest() override { std::filesystem::remove_all(folder); }

    /// A store on the receipts file, started and ready.
    std::unique_ptr<LocalStore> Open(LocalStoreSettings settings = {}) {
        // The callbacks write into the fixture's call list, and the update one second later lets
        // the store answer its start. A test therefore finds "ready" or "unavailable" first in the
        // list, followed by deliveries of products already owned.
        auto store = std::make_unique<LocalStore>(settings, folder / "store.json");
        StoreCallbacks c;
        c.initialized = [this] { calls.push_back("ready"); };
        c.initializeFailed = [this](const std::string&) { calls.push_back("unavailable"); };
        c.processPurchase = [this](const StoreProduct& p) {
            calls.push_back("delivered " + p.id + " " + p.transactionId);
        };
        c.purchaseFailed = [this](const StoreProduct& p, const std::string& why) {
            calls.push_back("failed " + p.id + " " + why);
        };
        store->Initialize(
            {{"no.ads", ProductType::NonConsumable, 2.99}, {"coins", ProductType::Consumable, 0.99}},
            std::move(c));
        store->Update(now += 1);
        return store;
    }

    std::filesystem::path folder;
    std::vector<std::string> calls;
    // Absolute time handed to Update. It carries on from one store to the next, so a later run
    // never sees the clock go back.
    double now = 0;
};

TEST_F(LocalStoreTest, APurchaseAnswersAsDecidedAndOnlyOwnedProductsKeepAReceipt) {
    auto store = Open();
    ASSERT_EQ(store->Product("no.ads")->localizedPrice, 2.99);
    EXPECT_EQ(store->Product("missing"), nullptr);
    store->InitiatePurchase("no.ads");
    // Only one purchase can be open at a time. This one is refused at once, which is why its
    // failure is listed before the cancelled no.ads.
    store->InitiatePurchase("coins");
    store->Decide(PurchaseOutcome::Cancel);
    store->InitiatePurchase("no.ads");
    store->Decide(PurchaseOutcome::Fail);
    store->InitiatePurchase("coins");
    // The two steps add up to 1.1 s, just past the second after which an undecided purchase
    // completes.
    store->Update(now += 0.5);
    store->Update(now += 0.6);  // answers by itself after the dialog's second: complete
    store->InitiatePurchase("no.ads");
    store->Decide(PurchaseOutcome::Complete);
    // Transaction numbers are given to completed purchases only: after three failures the coins
    // still get local-1 and no.ads gets local-2.
    EXPECT_EQ(calls, (std::vector<std::string>{"ready", "failed coins purchase in progress",
                                               "failed no.ads UserCancelled", "failed no.ads PaymentDeclined",
                                               "delivered coins local-1", "delivered no.ads local-2"}));
    EXPECT_EQ(store->Receipts(), std::vector<std::string>{"no.ads"}) << "the coins were used up";
}

TEST_F(LocalStoreTest, OwnedProductsComeBackAtEveryStartAndOnRestore) {
    {
        // The scope closes the first store before the second opens the same receipts file.
        auto store = Open();
        store->Decide(PurchaseOutcome::Complete);  // decides the next purchase
        store->InitiatePurchase("no.ads");
    }
    calls.clear();
    auto store = Open();  // a new run, the save file perhaps gone: the receipts stay
    store->RestoreTransactions();
    // One delivery comes from the start and one from the restore. Both repeat the original
    // transaction id, so whoever handles them must accept the same purchase more than once.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"ready", "delivered no.ads local-1", "delivered no.ads local-1"}));
}

TEST_F(LocalStoreTest, ADamagedReceiptsFileIsMovedAsideAndAClosedStoreSellsNothing) {
    std::ofstream(folder / "store.json") << "{ not json";
    LocalStoreSettings closed;
    closed.available = false;
    auto store = Open(closed);
    // The damaged file is moved aside even though this store is unavailable.
    EXPECT_TRUE(std::filesystem::exists(folder / "store.json.damaged"));
    EXPECT_EQ(calls, std::vector<std::string>{"unavailable"});
    store->InitiatePurchase("no.ads");
    // Five seconds is far longer than the purchase dialog waits, so a late answer would show up
    // here. A closed store does not even report the purchase as failed.
    store->Update(now += 5);
    EXPECT_FALSE(store->IsInitialized());
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
