// The developer tools' start-up by the debug settings, the corner double tap and slow motion (headless).
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/reset_registry.h"
#include "engine/core/application.h"
#include "engine/input/pointer.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "framework/core/bootstrap/tolvar_core.h"
#include "framework/core/debugging/debugging_manager.h"
#include "framework/core/debugging/debugging_manager_behaviour.h"
#include "framework/core/debugging/debugging_settings.h"
#include "framework/core/debugging/slowmo_toggler.h"
#include "platform/console/developer_console.h"
#include "platform/console/frame_rate_counter.h"
#include "tests/framework/core/framework_fixture.h"

using namespace Tolvar::Scripts::Systems::DebuggingSystem;
using Vantle::Base::DateTime;
using Vantle::Engine::Time;
using Vantle::Engine::Vector2;
using Vantle::Platform::FrameRateCounter;
using Vantle::Platform::FrameRateCounterMode;

namespace {

class DebuggingManagerTest : public Vantle::Testing::FrameworkTest {
protected:
    ~DebuggingManagerTest() override { Vantle::Base::Log::SetEnabled(true); }

    void Launch(bool logsEnabled) {
        Vantle::Engine::Resources::Load<DebuggingSettings>(DebuggingManager::SettingsPath)->logsEnabled =
            logsEnabled;
        Tolvar::Scripts::TolvarCore::Initialize({});
    }
    /// A release at `fx`, `fy` of the screen (y from the bottom), `ms` after the first one.
    void ReleaseAt(float fx, float fy, double ms) {
        Time::SetNow(start.AddSeconds(ms / 1000.0));
        Vantle::Engine::Pointer::Release(Vector2{fx * 540.0f, fy * 960.0f});
    }

    const DateTime start = DateTime::FromCivil(2026, 3, 14, 9, 30);
    int interfaceToggles = 0;
};

TEST_F(DebuggingManagerTest, WithLogsDisabledNoGestureExistsAndTheLogIsSilent) {
    Launch(false);
    EXPECT_TRUE(DebuggingManager::IsInitialized());
    EXPECT_EQ(DebuggingManager::Behaviour(), nullptr);
    EXPECT_EQ(Tolvar::Scripts::TolvarCore::BehavioursHolder()->ChildCount(), 0);
    EXPECT_FALSE(Vantle::Base::Log::Enabled());
    EXPECT_FALSE(DebuggingManager::OverlayAttached());
    // A double tap in a corner reaches nobody.
    ReleaseAt(0.98f, 0.99f, 0);
    ReleaseAt(0.98f, 0.99f, 100);
    EXPECT_FALSE(Vantle::Platform::DeveloperConsole::IsVisible());
    // What a bug report needs still gets through.
    Vantle::Base::Log::StartCapture();
    Vantle::Base::Log::Info("frame 12 drawn");
    Vantle::Base::Log::Warning("save damaged");
    Vantle::Base::Log::Error("location missing");
    EXPECT_EQ(Vantle::Base::Log::StopCapture(),
              (std::vector<std::string>{"save damaged", "location missing"}));
}

TEST_F(DebuggingManagerTest, APlayersBuildKeepsTheToolsOffWhateverTheSettingsSay) {
    DebuggingManager::SetToolsAllowed(false);
    Launch(true);
    EXPECT_FALSE(DebuggingManager::LogsEnabled());
    EXPECT_EQ(DebuggingManager::Behaviour(), nullptr);
    EXPECT_FALSE(Vantle::Base::Log::Enabled());
}

TEST_F(DebuggingManagerTest, WithLogsEnabledTheGestureLivesUnderTheHolderWithSquareCorners) {
    Launch(true);
    DebuggingManagerBehaviour* behaviour = DebuggingManager::Behaviour();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->gameObject().Name(), "Debugging Manager Behaviour");
    EXPECT_EQ(&behaviour->transform().Parent()->gameObject(),
              &Tolvar::Scripts::TolvarCore::BehavioursHolder()->gameObject());
    EXPECT_TRUE(Vantle::Base::Log::Enabled());
    // Headless: no window, so no overlay, and the run goes on.
    EXPECT_FALSE(DebuggingManager::OverlayAttached());
    // 0.07 of the width is 37.8 px; the height fraction that gives the same pixels.
    EXPECT_FLOAT_EQ(behaviour->DynamicOffset().x, 0.07f);
    EXPECT_FLOAT_EQ(behaviour->DynamicOffset().y, 0.07f * 540.0f / 960.0f);
    // A second start does nothing.
    DebuggingManager::InitializeDebuggers();
    EXPECT_EQ(DebuggingManager::Behaviour(), behaviour);
}

TEST_F(DebuggingManagerTest, ADoubleTapFiresItsCornersActionOnlyWithinFourHundredMilliseconds) {
    struct Case {
        const char* what;
        float fx, fy;
        double secondTapMs;
        int toggles;
        FrameRateCounterMode counter;
        bool console;
    };
    const Case cases[] = {
        {"bottom left, 400 ms", 0.03f, 0.02f, 400, 1, FrameRateCounterMode::Normal, false},
        {"bottom left, 401 ms", 0.03f, 0.02f, 401, 0, FrameRateCounterMode::Normal, false},
        {"top left, 250 ms", 0.03f, 0.99f, 250, 0, FrameRateCounterMode::Disabled, false},
        {"top left, 401 ms", 0.03f, 0.99f, 401, 0, FrameRateCounterMode::Normal, false},
        {"top right, 10 ms", 0.97f, 0.99f, 10, 0, FrameRateCounterMode::Normal, true},
        {"top right, 401 ms", 0.97f, 0.99f, 401, 0, FrameRateCounterMode::Normal, false},
        {"bottom right is no corner", 0.97f, 0.02f, 100, 0, FrameRateCounterMode::Normal, false},
        {"the middle", 0.5f, 0.5f, 100, 0, FrameRateCounterMode::Normal, false},
        // Inside by width but outside by the square zone's height: 0.05 > 0.07 * 540 / 960.
        {"left edge above the square zone", 0.03f, 0.05f, 100, 0, FrameRateCounterMode::Normal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vantle::Base::ResetRegistry::ResetAll();
        Vantle::Testing::ResetEngine();
        Launch(true);
        interfaceToggles = 0;
        DebuggingManagerBehaviour::OnToggleInterfaceRequested += [this] { ++interfaceToggles; };
        ReleaseAt(c.fx, c.fy, 0);
        ReleaseAt(c.fx, c.fy, c.secondTapMs);
        EXPECT_EQ(interfaceToggles, c.toggles);
        EXPECT_EQ(FrameRateCounter::Mode(), c.counter);
        EXPECT_EQ(Vantle::Platform::DeveloperConsole::IsVisible(), c.console);
    }
}

TEST_F(DebuggingManagerTest, ATapPairCountsOnlyInOneCornerAndOnlyOnce) {
    Launch(true);
    DebuggingManagerBehaviour::OnToggleInterfaceRequested += [this] { ++interfaceToggles; };
    // First tap elsewhere: the second, in the corner, is only the start of a pair.
    ReleaseAt(0.5f, 0.5f, 0);
    ReleaseAt(0.03f, 0.02f, 100);
    EXPECT_EQ(interfaceToggles, 0);
    // Its partner fires; a third quick tap starts a new pair rather than undoing the toggle.
    ReleaseAt(0.03f, 0.02f, 200);
    ReleaseAt(0.03f, 0.02f, 300);
    EXPECT_EQ(interfaceToggles, 1);
    ReleaseAt(0.03f, 0.02f, 400);
    EXPECT_EQ(interfaceToggles, 2);
    // Top left then top right within the interval: different corners, nothing.
    ReleaseAt(0.03f, 0.99f, 1000);
    ReleaseAt(0.97f, 0.99f, 1100);
    EXPECT_EQ(FrameRateCounter::Mode(), FrameRateCounterMode::Normal);
    EXPECT_FALSE(Vantle::Platform::DeveloperConsole::IsVisible());
}

TEST_F(DebuggingManagerTest, TheCornersFollowAResizedWindow) {
    Launch(true);
    // Landscape: the square zone is now taller than it is wide as a fraction.
    Vantle::Engine::Application::SetResolution(960, 540, false);
    Time::SetNow(start);
    Vantle::Engine::Pointer::Release(Vector2{20, 520});
    Time::SetNow(start.AddSeconds(0.1));
    Vantle::Engine::Pointer::Release(Vector2{20, 520});
    EXPECT_EQ(FrameRateCounter::Mode(), FrameRateCounterMode::Disabled);
    EXPECT_FLOAT_EQ(DebuggingManager::Behaviour()->DynamicOffset().y, 0.07f * 960.0f / 540.0f);
}

TEST_F(DebuggingManagerTest, SlowMotionSetsAQuarterTimeScaleAndBack) {
    auto* toggler = Vantle::Engine::GameObject::Create("Slowmo")->AddComponent<SlowmoToggler>();
    toggler->Slowmo(true);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.25f);
    toggler->Slowmo(false);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

}  // namespace
