// The developer tools in a real window run under the offscreen driver: with --dev the overlay is
// attached, a double click in the top-right corner, coming through the window's own events, opens the
// console, and clicks on the console stay out of the game; without it a player's build has none.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/game_app.h"
#include "engine/loop/game_loop.h"
#include "engine/time/time.h"
#include "engine/window/display.h"
#include "framework/core/debugging/debugging_manager.h"
#include "platform/console/developer_console.h"

namespace {

void PushClick(int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.which = 0;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
}

TEST(DeveloperToolsWindowTest, ATopRightDoubleClickOpensTheConsoleOverTheGame) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::random_device rd;
    const auto dir = std::filesystem::temp_directory_path() / ("vantle-tools-" + std::to_string(rd()));
    Vantle::App::CommandLine options;
    options.frames = 120;
    options.paced = false;
    options.dev = true;  // a release build keeps its tools off without it
    options.dataDir = dir.string();
    bool attached = false, closedBefore = true, openAfter = false;
    bool counting = false;
    int downs = 0, downsOverConsole = -1, downsElsewhere = -1;
    try {
        Vantle::App::GameApp app(options);
        app.Loop().AddHook(Vantle::Engine::FramePhase::Tweens, "tools", [&] {
            const auto frame = Vantle::Engine::Time::FrameCount();
            if (frame == 10) {
                attached = Tolvar::Scripts::Systems::DebuggingSystem::DebuggingManager::OverlayAttached();
                closedBefore = !Vantle::Platform::DeveloperConsole::IsVisible();
                // Window points from the top left; the default window is 540 x 960.
                PushClick(535, 5);
                PushClick(535, 5);
            } else if (frame == 12) {
                openAfter = Vantle::Platform::DeveloperConsole::IsVisible();
                downs = 0;  // the corner clicks reached the game, as they should
            } else if (frame == 15) {
                PushClick(200, 200);  // on the console window (Dear ImGui's default place, near the top left)
            } else if (frame == 18) {
                downsOverConsole = downs;
            } else if (frame == 21) {
                PushClick(300, 900);
            } else if (frame == 24) {
                downsElsewhere = downs - downsOverConsole;
                Vantle::App::GameApp::RequestStop();
            }
        });
        // The display is made when the run starts; the first frame's hook finds it.
        app.Loop().AddHook(Vantle::Engine::FramePhase::Input, "window", [&] {
            if (counting || !app.GetDisplay()) return;
            counting = true;
            app.GetDisplay()->Window().onPointer += [&](const Vantle::Engine::PointerEvent& e) {
                if (e.phase == Vantle::Engine::PointerPhase::Down) ++downs;
            };
        });
        app.Run();
    } catch (const std::exception& e) {
        if (std::string(e.what()).find("window") != std::string::npos) GTEST_SKIP() << e.what();
        throw;
    }
    EXPECT_TRUE(attached);
    EXPECT_TRUE(closedBefore);
    EXPECT_TRUE(openAfter);
    EXPECT_EQ(downsOverConsole, 0) << "a click on the console must not reach the game";
    EXPECT_EQ(downsElsewhere, 1) << "a click beside the console still does";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

TEST(DeveloperToolsWindowTest, APlayersBuildShowsNoToolsWithoutDev) {
#ifndef NDEBUG
    GTEST_SKIP() << "debug builds always have their developer tools";
#endif
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::random_device rd;
    const auto dir = std::filesystem::temp_directory_path() / ("vantle-tools-" + std::to_string(rd()));
    Vantle::App::CommandLine options;
    options.frames = 20;
    options.paced = false;
    options.dataDir = dir.string();
    bool attached = true, gesture = true;
    try {
        Vantle::App::GameApp app(options);
        app.Loop().AddHook(Vantle::Engine::FramePhase::Tweens, "tools", [&] {
            if (Vantle::Engine::Time::FrameCount() != 10) return;
            attached = Tolvar::Scripts::Systems::DebuggingSystem::DebuggingManager::OverlayAttached();
            gesture = Tolvar::Scripts::Systems::DebuggingSystem::DebuggingManager::Behaviour() != nullptr;
        });
        app.Run();
    } catch (const std::exception& e) {
        if (std::string(e.what()).find("window") != std::string::npos) GTEST_SKIP() << e.what();
        throw;
    }
    EXPECT_FALSE(attached);
    EXPECT_FALSE(gesture);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
