/*
 * Launches the framework with the game's real launch methods and checks the order in which they
 * ran, as logged on one line. Adding, removing or moving a launch method means changing both the
 * expected text and the count.
 */
#include <gtest/gtest.h>

#include "base/log.h"
#include "framework/core/bootstrap/tolvar_core.h"
#include "game/bootstrap/launch_methods.h"
#include "game/bootstrap/register_types.h"
#include "tests/framework/core/framework_fixture.h"

namespace {

class LaunchOrderTest : public Vantle::Testing::FrameworkTest {};

TEST_F(LaunchOrderTest, TheLogWritesTheProgramsLaunchOrderOnOneLine) {
    Vantle::Scripts::Game::RegisterTypes();
    // The line is written during Initialize(), so capture has to be running before it.
    Vantle::Base::Log::StartCapture();
    Tolvar::Scripts::TolvarCore::Initialize(Vantle::Scripts::Game::LaunchMethods());
    auto lines = Vantle::Base::Log::StopCapture();
    const std::string expected =
        "Launch order: OfflineManager, GameDataManager, SpecialAnalyticsManager, PubSubManager, "
        "UpgradesManager, StoreReviewManager, ScoreManager, AppsFlyerManager, VibrationManager, "
        "PoolingManager, "
        "GameNotificationsManager, InputManager, GraphicsManager, FadeGameManager, GameCurrencyManager, "
        "CreativeManager, ConsoleDefaultActionsAndVariables, AudioManager, AnalyticsManager, "
        "AppMetricaManager, "
        "AdvertisingManager, FacebookManager, FirebaseAnalyticsManager, PurchaseManager";
    // Other lines may be logged too, so the exact line is searched for anywhere among them.
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end());
    EXPECT_EQ(Tolvar::Scripts::TolvarCore::LaunchOrder().size(), 24u);
}

}  // namespace
