// The developer tools through the window's overlay on a real window under SDL's offscreen driver
// (Mesa, no display).
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include <epoxy/gl.h>

#include "engine/window/developer_overlay.h"
#include "engine/window/display.h"
#include "platform/console/developer_console.h"
#include "platform/console/developer_panels.h"
#include "platform/console/frame_rate_counter.h"
#include "platform/console/frame_rate_counter_view.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle;

namespace {

class DeveloperOverlayTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        display = Engine::Display::Create(Engine::WindowSettings{}, Engine::ForwardRendererSettings{}, error);
        if (!display) GTEST_SKIP() << "no GL context: " << error;
        Platform::DeveloperConsole::Reset();
        Platform::FrameRateCounter::Reset();
    }
    void TearDown() override {
        Platform::DeveloperConsole::Reset();
        Platform::FrameRateCounter::Reset();
    }
    /// The tools as the framework shows them.
    static Engine::DeveloperOverlay::Content Tools() {
        return {[] { Platform::DrawDeveloperPanels(1.0f / 60); }, &Platform::DeveloperPanelsCover};
    }
    std::unique_ptr<Engine::Display> display;
};

TEST_F(DeveloperOverlayTest, DrawsTheConsoleAndEveryCounterModeOverTheFrame) {
    std::string error;
    auto overlay = Engine::DeveloperOverlay::Attach(display->Window(), Tools(), error);
    ASSERT_TRUE(overlay) << error;
    EXPECT_FALSE(Engine::DeveloperOverlay::Attach(display->Window(), Tools(), error))
        << "a second overlay must be refused";
    Platform::DeveloperConsole::RegisterAction("Unlock All Skins", [] {});
    Platform::DeveloperConsole::RegisterVariable("Level", 0, [](int) {});
    Platform::DeveloperConsole::Show();
    // What lies at the counter's place once the overlay has drawn, read before the swap.
    long long cornerSum = 0;
    auto readCorner = [&] {
        const int h = display->Window().PixelHeight();
        std::vector<unsigned char> rgba(64 * 16 * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        const int top = static_cast<int>(h * Platform::FrameRateCounterView::CounterTop);
        glReadPixels(10, h - top - 20, 64, 16, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        cornerSum = 0;
        for (unsigned char c : rgba) cornerSum += c;
    };
    Engine::Delegate<void()>::HandlerType reader(readCorner);
    display->Window().onDrawOverlay += reader;
    std::vector<long long> sums;
    for (auto mode : {Platform::FrameRateCounterMode::Normal, Platform::FrameRateCounterMode::Detailed,
                      Platform::FrameRateCounterMode::Disabled}) {
        Platform::FrameRateCounter::SetMode(mode);
        // Dear ImGui sizes a self-sizing window in the frame before it shows it.
        for (int frame = 0; frame < 3; ++frame) {
            display->Window().PumpEvents();
            display->RenderFrame();
        }
        sums.push_back(cornerSum);
    }
    display->Window().onDrawOverlay -= reader;
    EXPECT_NE(sums[0], sums[2]) << "the counter must show in normal mode and vanish when disabled";
    EXPECT_NE(sums[1], sums[2]);
    // Each swap drew one overlay frame and counted it.
    std::array<float, Platform::FrameRateCounter::SampleCount> samples{};
    EXPECT_EQ(Platform::FrameRateCounter::Samples(samples), 9u);
    overlay.reset();
    // Gone cleanly: the window still renders, and a new overlay can start.
    display->RenderFrame();
    EXPECT_TRUE(Engine::DeveloperOverlay::Attach(display->Window(), Tools(), error)) << error;
}

TEST_F(DeveloperOverlayTest, AWindowClosedFirstDetachesTheOverlay) {
    std::string error;
    auto overlay = Engine::DeveloperOverlay::Attach(display->Window(), Tools(), error);
    ASSERT_TRUE(overlay) << error;
    display->RenderFrame();
    display.reset();  // the game's shutdown closes the window before the managers reset
    EXPECT_FALSE(overlay->Attached());
    overlay.reset();
    EXPECT_EQ(Engine::Window::Current(), nullptr);
}

}  // namespace
