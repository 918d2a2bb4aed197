// The in-app purchase over the local store: readiness, the purchase analytics and their running
// quantity, owned products delivered again without analytics, failures.
#include "framework/services/purchase/purchase_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/reset_registry.h"
#include "framework/core/pubsub/pub_sub_manager.h"
#include "framework/core/save/save_manager.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/analytics/analytics_services.h"
#include "framework/services/analytics/app_metrica_manager.h"
#include "framework/services/purchase/purchase_complete_event.h"
#include "platform/files/data_folder.h"
#include "tests/framework/core/framework_fixture.h"

namespace Vantle::Testing {
namespace {

using namespace Tolvar::Scripts::Systems;
using AnalyticsSystem::AnalyticsServices;
using PurchaseSystem::PurchaseManager;

class PurchaseManagerTest : public FrameworkTest {
protected:
    // Puts the game's data folder inside the test's temporary one. The destructor clears the
    // setting, which would otherwise outlast the test.
    PurchaseManagerTest() { Platform::DataFolder::Set(dataDir); }
    ~PurchaseManagerTest() override { Platform::DataFolder::Set({}); }

    /// Starts the event bus, AppMetrica and the store, and waits until the store is ready.
    void Launch() {
        // The listener is registered before the store starts, because products already owned are
        // delivered again during start-up and would be missed by a later one.
        PubSubSystem::PubSubManager::Initialize();
        PubSubSystem::PubSubManager::RegisterListener<PurchaseSystem::PurchaseCompleteEvent>(
            [this](const PurchaseSystem::PurchaseCompleteEvent& e) { completed.push_back(e.ProductId); });
        AnalyticsSystem::AnalyticsManager::Initialize();
        AnalyticsSystem::AppMetricaManager::Initialize();
        PurchaseManager::Initialize();
    }
    // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame, so 1.1
    // s gives 66 frames even if the product falls just short of 66.
    void RunSeconds(double seconds) { loop.RunFrames(static_cast<long long>(seconds * 60 + 0.5)); }
    static int Payments() {
        int n = 0;
        for (const auto& e : AnalyticsServices::AppMetrica().History()) n += e.event == "payment_succeed";
        return n;
    }

    std::vector<std::string> completed;
};

TEST_F(PurchaseManagerTest, APurchaseBeforeTheStoreIsReadyDoesNothing) {
    Launch();
    // The request is dropped and not kept for later: three seconds on, the store is ready and
    // still nothing has been delivered.
    PurchaseManager::Purchase(PurchaseManager::NoAdsProductId);
    EXPECT_FALSE(PurchaseManager::IsPurchasing());
    RunSeconds(3);
    EXPECT_TRUE(PurchaseManager::IsStoreInitialized());
    EXPECT_TRUE(completed.empty());
}

TEST_F(PurchaseManagerTest, EachCompletedPurchaseIsReportedWithTheRunningQuantityAcrossRuns) {
    Launch();
    RunSeconds(1);
    for (int i = 0; i < 2; ++i) {
        PurchaseManager::Purchase(PurchaseManager::NoAdsProductId);
        EXPECT_TRUE(PurchaseManager::IsPurchasing());
        RunSeconds(1.1);  // the dialog answers "complete" after a second
    }
    EXPECT_FALSE(PurchaseManager::IsPurchasing());
    // Also guards the next line, which reads the first event in the history.
    ASSERT_EQ(Payments(), 2);
    const auto& payment = AnalyticsServices::AppMetrica().History()[0];
    EXPECT_EQ(payment.params.dump(),
              R"({"inapp_id":"vantle.no.ads","currency":"USD","price":2.99,"inapp_type":"noads"})");
    EXPECT_EQ(SaveSystem::SaveManager::Load<int>(PurchaseManager::QuantitySaveKey, 0), 2);
    const std::vector<std::string> afterTwo = completed;

    // The next run: the owned product comes back at start, with no analytics; a purchase goes on
    // counting from the saved quantity.
    ResetEngine();
    // Clears the static state as a new process would, after which the same folder is set again so
    // that the receipts are found. The fixture object itself lives on, so its list of deliveries
    // is emptied by hand.
    Vantle::Base::ResetRegistry::ResetAll();
    Platform::DataFolder::Set(dataDir);
    completed.clear();
    Launch();
    RunSeconds(1);
    EXPECT_EQ(completed, (std::vector<std::string>{"vantle.no.ads", "vantle.no.ads"})) << "both receipts";
    // The two products delivered again are not sales, so no payment is reported for them.
    EXPECT_EQ(Payments(), 0);
    PurchaseManager::Purchase(PurchaseManager::NoAdsProductId);
    // Answers the open dialog directly, so no frames need to run before the result is checked.
    PurchaseManager::Decide(Platform::PurchaseOutcome::Complete);
    // Two from the first run plus this one make 3. Had the deliveries at start been counted, the
    // quantity would be higher.
    EXPECT_EQ(SaveSystem::SaveManager::Load<int>(PurchaseManager::QuantitySaveKey, 0), 3);
}

TEST_F(PurchaseManagerTest, AFailedOrCancelledPurchaseClearsTheFlagAndPublishesNothing) {
    Launch();
    RunSeconds(1);
    // Both outcomes run in one session, so the second purchase also starts after one that failed.
    for (auto outcome : {Platform::PurchaseOutcome::Fail, Platform::PurchaseOutcome::Cancel}) {
        PurchaseManager::Purchase(PurchaseManager::NoAdsProductId);
        PurchaseManager::Decide(outcome);
        EXPECT_FALSE(PurchaseManager::IsPurchasing());
    }
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(Payments(), 0);
    // Restoring delivers what is owned, so an empty list shows that neither attempt left a receipt
    // behind.
    PurchaseManager::RestorePurchases();
    EXPECT_TRUE(completed.empty()) << "nothing was bought";
}

}  // namespace
}  // namespace Vantle::Testing
