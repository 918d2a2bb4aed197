// Analytics dispatch by marker interface and what each local service receives.
#include "framework/services/analytics/analytics_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/services/analytics/analytics_services.h"
#include "framework/services/analytics/app_metrica_manager.h"
#include "framework/services/analytics/firebase_analytics_manager.h"
#include "tests/framework/core/framework_fixture.h"

namespace Vantle::Testing {
namespace {

using namespace Tolvar::Scripts::Systems::AnalyticsSystem;

// Carries no marker interface, so no service receives it.
struct Unmarked final : IAnalyticsEvent {
    std::string GetEventName() const override { return "unmarked"; }
};
// Carries two markers, but only one service reports it: the Firebase marker alone is not enough
// for an event to be sent there.
struct Reported final : IAppMetricaEvent, IFirebaseEvent {
    std::string GetEventName() const override { return "reported"; }
    AnalyticsParameters GetEventParameters() const override {
        return {{"level", 3}, {"share", 0.5f}, {"boss", true}};
    }
};
// The parameterless marker is what gets this event to Firebase. Its three markers must not lead to
// it being received more than once by the same service.
struct Attributed final : IAppsFlyerEvent, IFirebaseEvent, IFirebaseParameterlessEvent {
    std::string GetEventName() const override { return "attributed"; }
};

class AnalyticsManagerTest : public FrameworkTest {
protected:
    // The manager starts first so that the services can subscribe to it. AppsFlyer gets a plain
    // handler that collects event names, since these tests read no local history for it.
    AnalyticsManagerTest() {
        AnalyticsManager::Initialize();
        AppMetricaManager::Initialize();
        FirebaseAnalyticsManager::Initialize();
        AnalyticsManager::Subscribe<IAppsFlyerEvent>(
            [this](const IAppsFlyerEvent& e) { appsFlyer.push_back(e.GetEventName()); });
    }
    static std::vector<std::string> Names(const Vantle::Platform::LocalAnalyticsService& service) {
        std::vector<std::string> names;
        for (const auto& e : service.History()) names.push_back(e.event);
        return names;
    }
    std::vector<std::string> appsFlyer;
};

TEST_F(AnalyticsManagerTest, EachServiceGetsWhatItsMarkerSaysOnce) {
    AnalyticsManager::SendEvent(Unmarked{});
    AnalyticsManager::SendEvent(Reported{});
    AnalyticsManager::SendEvent(Attributed{});
    EXPECT_EQ(Names(AnalyticsServices::AppMetrica()), std::vector<std::string>{"reported"});
    // The comparison is on text, so it also fixes the order of the parameters and their types: 3
    // stays a whole number, and 0.5 is exact as a float.
    EXPECT_EQ(AnalyticsServices::AppMetrica().History()[0].params.dump(),
              R"({"level":3,"share":0.5,"boss":true})");
    EXPECT_EQ(appsFlyer, std::vector<std::string>{"attributed"});
    // Firebase sends a marked event only by name (parameterless) or as revenue.
    EXPECT_EQ(Names(AnalyticsServices::Firebase()), std::vector<std::string>{"attributed"});
    EXPECT_EQ(AnalyticsServices::Firebase().History()[0].params.dump(), "{}");
}

TEST_F(AnalyticsManagerTest, FirebaseEndsASessionAfterFiveIdleMinutesOnceItsCheckPasses) {
    // No frame runs between the fixture's set-up and this check, so the service has to be
    // available by the time Initialize returns. The timeout is in seconds: 5 * 60 = 300.
    EXPECT_TRUE(FirebaseAnalyticsManager::IsAvailable());
    EXPECT_EQ(AnalyticsServices::Firebase().SessionTimeout(), 300);
}

TEST_F(AnalyticsManagerTest, TheDebugLineNamesTheServicesAndParameters) {
    EXPECT_EQ(AnalyticsManager::DebugText(Reported{}),
              "Analytics Event Name: reported\nType(s): AppMetrica, Firebase\nParameters:\n[level]: 3\n"
              "[share]: 0.5\n[boss]: true\n");
    // With no markers and no parameters the headings stay, with nothing after them.
    EXPECT_EQ(AnalyticsManager::DebugText(Unmarked{}),
              "Analytics Event Name: unmarked\nType(s):\nParameters:\n");
}

TEST_F(AnalyticsManagerTest, AnEventSentBeforeItsServiceSubscribedIsNotQueued) {
    // The fixture has already subscribed the services, so both resets are needed to get back to a
    // state with no subscriber and no history. The event is sent first and the service subscribes
    // after it, yet its history stays empty.
    AnalyticsManager::Reset();
    AnalyticsServices::Reset();
    AnalyticsManager::SendEvent(Reported{});
    AppMetricaManager::Initialize();
    EXPECT_TRUE(AnalyticsServices::AppMetrica().History().empty());
}

}  // namespace
}  // namespace Vantle::Testing
