#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/time/time.h"
#include "framework/core/bootstrap/framework_reset.h"
#include "framework/core/bootstrap/tolvar_core.h"
#include "framework/core/currency/game_currency_manager.h"
#include "framework/core/offline/offline_manager.h"
#include "framework/core/save/save_manager.h"
#include "framework/core/vibration/vibration_manager.h"
#include "platform/haptics/haptics.h"
#include "tests/framework/core/framework_fixture.h"

using namespace Tolvar::Scripts::Systems;
using SaveSystem::SaveManager;
using Vantle::Engine::Application;

namespace {

class FacadesTest : public Vantle::Testing::FrameworkTest {
protected:
    void Launch() {
        Tolvar::Scripts::TolvarCore::Initialize({
            {"OfflineManager", {}, &OfflineSystem::OfflineManager::Initialize},
            {"VibrationManager", {}, &VibrationSystem::VibrationManager::Initialize},
            {"GameCurrencyManager", {"OfflineManager"}, &GameCurrencySystem::GameCurrencyManager::Initialize},
        });
    }
    /// A restart of the process: the managers forget everything, the save file stays.
    void Relaunch() {
        ResetEngineKeepingTime();
        Tolvar::Scripts::ResetFramework();
        Restart();
        Launch();
    }
    void ResetEngineKeepingTime() { Vantle::Engine::SceneManager::Reset(); }
};

TEST_F(FacadesTest, MoneyNeverGoesNegativeAndGainsAreMultipliedOnly) {
    Launch();
    using GameCurrencySystem::GameCurrencyManager;
    std::vector<std::pair<float, float>> changes;
    GameCurrencyManager::OnGameCurrencyChange += [&](float amount, float delta) { changes.emplace_back(amount, delta); };
    GameCurrencyManager::SetCurrencyAmount(150);
    GameCurrencyManager::SetCurrencyAmount(100);  // spending: negative delta
    GameCurrencyManager::SetCurrencyAmount(-40);  // below zero: stored as 0
    EXPECT_EQ(changes, (std::vector<std::pair<float, float>>{{150, 150}, {100, -50}, {0, -100}}));
}

TEST_F(FacadesTest, EveryMoneyChangeIsOnDiskAtOnce) {
    Launch();
    GameCurrencySystem::GameCurrencyManager::SetCurrencyAmount(260);
    // A crash now: nothing ran on the way out, yet the new amount is in the save file.
    Relaunch();
    EXPECT_EQ(GameCurrencySystem::GameCurrencyManager::CurrencyAmount(), 260);
}

TEST_F(FacadesTest, VibrationSwitchGatesThePresetsAndSurvivesARestart) {
    Launch();
    using VibrationSystem::HapticType;
    using VibrationSystem::VibrationManager;
    EXPECT_TRUE(VibrationManager::CanVibrate()) << "on by default";
    VibrationManager::Vibrate(HapticType::LightImpact);
    int notified = 0;
    VibrationManager::OnVibrationStateChange += [&] { ++notified; };
    VibrationManager::SetCanVibrate(false);
    VibrationManager::Vibrate(HapticType::MediumImpact);
    EXPECT_EQ(Vantle::Platform::Haptics::Played(), (std::vector<std::string>{"LightImpact"}));
    EXPECT_EQ(notified, 1);
    Relaunch();
    EXPECT_FALSE(VibrationManager::CanVibrate());
}

TEST_F(FacadesTest, BackgroundTripsSaveTimesAndMeasureTheTimeAway) {
    using OfflineSystem::OfflineManager;
    Launch();
    int offline = 0, online = 0, moneySaves = 0;
    OfflineManager::OnGoToOffline += [&] { ++offline; };
    OfflineManager::OnReturnToOnline += [&] { ++online; };
    GameCurrencySystem::GameCurrencyManager::OnGameCurrencyChange += [&](float, float) { ++moneySaves; };
    double leftAt = SaveManager::Load<double>("TV_LTO", -1);
    EXPECT_EQ(leftAt, -1) << "nothing is saved before the first trip to the background";

    Application::NotifyFocus(false);
    EXPECT_EQ(offline, 1);
    leftAt = SaveManager::Load<double>("TV_LTO", -1);
    EXPECT_EQ(leftAt, static_cast<double>(Vantle::Engine::Time::Now().ticks / 10'000'000));

    Vantle::Engine::Time::SetNow(Vantle::Engine::Time::Now().AddSeconds(600));
    Application::NotifyFocus(true);
    EXPECT_EQ(online, 1);
    EXPECT_NEAR(OfflineManager::OfflineTime(), 600, 1.0);
    EXPECT_TRUE(OfflineManager::IsOfflineThresholdPassed());
}

}  // namespace
