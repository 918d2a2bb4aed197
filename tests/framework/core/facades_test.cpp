/*
 * Exercises the money, vibration, offline time, sound and graphics managers through their static
 * interfaces, together with the save file beneath them. A test launches the managers, changes
 * something, then looks at the events, the log, the engine's state or the saved values. To see
 * what persists, it relaunches: memory is cleared, the same save folder is opened again and the
 * managers load from it. Since the managers are static, a launch counts as new only after those
 * resets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "base/log.h"
#include "base/reset_registry.h"
#include "engine/audio/audio_output.h"
#include "engine/core/application.h"
#include "engine/time/time.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/bootstrap/tolvar_core.h"
#include "framework/core/currency/game_currency_manager.h"
#include "framework/core/graphics/graphics_manager.h"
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
    // The money manager names the offline manager as a dependency, so that one is initialized
    // first even if the list is rearranged. TolvarCore ignores a repeated Initialize, so a second
    // launch has to go through Relaunch.
    void Launch() {
        Tolvar::Scripts::TolvarCore::Initialize({
            {"OfflineManager", {}, &OfflineSystem::OfflineManager::Initialize},
            {"VibrationManager", {}, &VibrationSystem::VibrationManager::Initialize},
            {"GameCurrencyManager", {"OfflineManager"}, &GameCurrencySystem::GameCurrencyManager::Initialize},
            {"AudioManager", {}, &AudioSystem::AudioManager::Initialize},
            {"GraphicsManager", {}, &GraphicsSystem::GraphicsManager::Initialize},
        });
    }
    /// A restart of the process: the managers forget everything, the save file stays.
    void Relaunch() {
        // The order matters. Components unregister while the managers still have their state, then
        // the managers are reset, and the save file is open again before Launch makes them read
        // it.
        ResetEngineKeepingTime();
        Vantle::Base::ResetRegistry::ResetAll();
        Restart();
        Launch();
    }
    // Puts the clock back after the engine reset, so a restart takes no time and times saved
    // before it can still be compared with the present.
    void ResetEngineKeepingTime() {
        const auto now = Vantle::Engine::Time::Now();
        Vantle::Testing::ResetEngine();
        Vantle::Engine::Time::SetNow(now);
    }
};

TEST_F(FacadesTest, MoneyNeverGoesNegativeAndGainsAreMultipliedOnly) {
    Launch();
    using GameCurrencySystem::GameCurrencyManager;
    std::vector<std::pair<float, float>> changes;
    GameCurrencyManager::OnGameCurrencyChange +=
        [&](float amount, float delta) { changes.emplace_back(amount, delta); };
    GameCurrencyManager::SetCurrencyAmount(150);
    GameCurrencyManager::SetCurrencyAmount(100);  // spending: negative delta
    GameCurrencyManager::SetCurrencyAmount(-40);  // below zero: stored as 0
    // The delta is the difference between stored amounts: going from 100 to the clamped 0 reports
    // -100, not the -140 that the request for -40 would suggest.
    EXPECT_EQ(changes, (std::vector<std::pair<float, float>>{{150, 150}, {100, -50}, {0, -100}}));
}

TEST_F(FacadesTest, EveryMoneyChangeIsOnDiskAtOnce) {
    Launch();
    GameCurrencySystem::GameCurrencyManager::SetCurrencyAmount(260);
    // A crash now: nothing ran on the way out, yet the new amount is in the save file.
    Relaunch();
    EXPECT_EQ(GameCurrencySystem::GameCurrencyManager::CurrencyAmount(), 260);
}

TEST_F(FacadesTest, ASavedAmountThatIsNoMoneyIsRepairedAtLoadWithTheKeyNamed) {
    using GameCurrencySystem::GameCurrencyManager;
    using F = std::numeric_limits<float>;
    struct Case {
        float saved, loaded;
    };
    // Only the last value is valid money and has to come back unchanged. It has an exact float
    // form, so comparing for equality is fine.
    const Case cases[] = {{F::quiet_NaN(), 0},
                          {F::infinity(), GameCurrencyManager::MaxCurrencyAmount},
                          {-F::infinity(), 0},
                          {1e30f, GameCurrencyManager::MaxCurrencyAmount},
                          {-50, 0},
                          {1234.5f, 1234.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Writing straight to the key bypasses the manager's own limits, which would not let such
        // a value through.
        SaveManager::Save<float>("TV_CA", c.saved);
        // Capturing starts before the relaunch because the repair is reported while the amount is
        // loaded.
        Vantle::Base::Log::StartCapture();
        Relaunch();
        const auto lines = Vantle::Base::Log::StopCapture();
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), c.loaded);
        const bool named = !lines.empty() && lines.back().find("\"TV_CA\"") != std::string::npos;
        // NaN differs from everything, so its case expects a report as well; 1234.5 equals its
        // loaded value and expects none. Only the last line of the log is searched.
        EXPECT_EQ(named, c.saved != c.loaded);
        // A reward after the repair counts from the repaired amount, and gains stop at the top.
        GameCurrencyManager::SetCurrencyAmount(GameCurrencyManager::CurrencyAmount() + 110);
        // From 0 the reward gives 110 and from 1234.5 it gives 1344.5, while an amount already at
        // the maximum stays there.
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(),
                  std::min(c.loaded + 110, GameCurrencyManager::MaxCurrencyAmount));
    }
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
    // The time is kept in whole seconds, the fraction being lost in the division. That is why the
    // time away is compared with 600 to within one second below.
    EXPECT_EQ(leftAt, static_cast<double>(Vantle::Engine::Time::Now().ticks / 10'000'000));

    Vantle::Engine::Time::SetNow(Vantle::Engine::Time::Now().AddSeconds(600));
    Application::NotifyFocus(true);
    EXPECT_EQ(online, 1);
    EXPECT_NEAR(OfflineManager::OfflineTime(), 600, 1.0);
    EXPECT_TRUE(OfflineManager::IsOfflineThresholdPassed());
}

TEST_F(FacadesTest, MutedSoundIsSilentAndTheSwitchSurvivesARestart) {
    using AudioSystem::AudioManager;
    using Vantle::Engine::AudioOutput;
    Launch();
    // The record has to start empty, as the number of sounds played is counted below.
    AudioOutput::Reset();
    // 441 samples of two bytes at 44100 Hz in mono make 10 ms of silence.
    Vantle::Engine::AudioClip clip(std::vector<std::uint8_t>(441 * 2, 0), 44100, 1,
                                   Vantle::Engine::SampleFormat::S16);
    clip.SetName("KQ_button");
    AudioManager::PlaySfx(&clip, 1);
    AudioManager::PlaySfx(nullptr, 1);  // a missing clip is ignored
    int notified = 0;
    AudioManager::OnAudioStateChange += [&] { ++notified; };
    AudioManager::Mute();
    AudioManager::PlaySfx(&clip, 1);
    // One entry stands for the first call; neither the null clip nor the muted one left a trace.
    // The assertion also guards the index on the next line.
    ASSERT_EQ(AudioOutput::Played().size(), 1u);
    EXPECT_EQ(AudioOutput::Played()[0].clip, "KQ_button");
    EXPECT_EQ(notified, 1);
    Relaunch();
    EXPECT_TRUE(AudioManager::IsMuted());
    // The way back is tested too: the saved mute must be overwritten, not just written once.
    AudioManager::UnMute();
    Relaunch();
    EXPECT_FALSE(AudioManager::IsMuted());
}

TEST_F(FacadesTest, GraphicsProfilesNeedStrictlyMoreMemoryThanTheirThreshold) {
    using GraphicsSystem::GraphicsManager;
    using GraphicsSystem::GraphicsQualitySettings;
    GraphicsQualitySettings low, mid, high;
    low.memoryTreshold = 0;
    mid.memoryTreshold = 3000;
    high.memoryTreshold = 6000;
    std::vector<const GraphicsQualitySettings*> profiles{&low, &mid, &high};
    // 6000 is above 3000 but not above 6000, so the middle profile wins; one more unit reaches the
    // high one.
    EXPECT_EQ(GraphicsManager::ChooseProfile(profiles, 6000), &mid) << "equal to a threshold is not enough";
    EXPECT_EQ(GraphicsManager::ChooseProfile(profiles, 6001), &high);
    // Even a threshold of 0 is not passed by 0, so no profile fits and callers must expect null.
    EXPECT_EQ(GraphicsManager::ChooseProfile(profiles, 0), nullptr);

    Launch();  // on this desktop platform: 60 frames per second, no vertical sync, no sleeping
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Application::VSyncCount(), 0);
    EXPECT_EQ(Application::SleepTimeout(), Application::NeverSleep);

    Application::SetPlatform(Vantle::Engine::RuntimePlatform::Android);
    Application::SetSystemMemorySize(4096);
    Application::SetResolution(1080, 1920, false);
    // Called directly, since TolvarCore has already launched and would ignore another start.
    // Platform, memory and resolution must be set before this call for it to take them into
    // account.
    GraphicsManager::Initialize();  // the shipped profiles: the 3 GB one applies
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Application::QualityLevel(), 1);
    // Both sides shrink to 85 percent: 1080 becomes 918 and 1920 becomes 1632.
    EXPECT_EQ(Application::ScreenWidth(), 918);
    EXPECT_EQ(Application::ScreenHeight(), 1632);
}

TEST_F(FacadesTest, ASavedTimeAwayThatIsNoTimeCountsFromThisLaunch) {
    using OfflineSystem::OfflineManager;
    using D = std::numeric_limits<double>;
    // Taken before the loop and still right after each relaunch, because the clock is held. The
    // last case lies a billion seconds ahead of it.
    const double now = static_cast<double>(Vantle::Engine::Time::Now().ticks / 10'000'000);
    // Infinities made the time away infinite or negative; a time far ahead held the earnings back.
    for (double saved : {D::infinity(), -D::infinity(), D::quiet_NaN(), now + 1e9}) {
        SCOPED_TRACE(saved);
        SaveManager::Save<double>("TV_LTO", saved);
        SaveManager::Save<double>("TV_LTOE", saved);
        Vantle::Base::Log::StartCapture();
        Relaunch();
        const auto lines = Vantle::Base::Log::StopCapture();
        // Exactly zero is expected because the clock does not move between the launch and this
        // check.
        EXPECT_EQ(OfflineManager::OfflineTime(), 0.0f);
        EXPECT_FALSE(OfflineManager::IsOfflineThresholdPassed());
        // Both keys were spoiled and both must be named, in whichever lines and order they appear.
        for (const char* key : {"\"TV_LTO\"", "\"TV_LTOE\""})
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                return l.find(key) != std::string::npos;
            })) << key;
    }
}

TEST_F(FacadesTest, MoneyStopsAtTheTopOfItsExactRangeAndSaysSo) {
    using GameCurrencySystem::GameCurrencyManager;
    Launch();
    // 16777206 plus 50 would be 16777256, so the amount is cut to 16777216. That is 2 to the 24th,
    // up to which a float holds every whole number exactly.
    GameCurrencyManager::SetCurrencyAmount(GameCurrencyManager::MaxCurrencyAmount - 10);
    Vantle::Base::Log::StartCapture();
    GameCurrencyManager::SetCurrencyAmount(GameCurrencyManager::CurrencyAmount() + 50);
    const auto lines = Vantle::Base::Log::StopCapture();
    EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), GameCurrencyManager::MaxCurrencyAmount);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("money stops at 16777216"), std::string::npos) << lines.back();
}

}  // namespace
