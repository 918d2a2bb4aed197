#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>

#include "app/game_app.h"
#include "engine/loop/game_loop.h"
#include "engine/render/gl/forward_renderer.h"
#include "engine/render/texture.h"
#include "engine/time/time.h"
#include "engine/window/display.h"
#include "framework/core/game_state_manager.h"
#include "game/bot/autoplay_bot.h"
#include "game/session/play_events.h"

// The real game in a window under the offscreen driver: the HUD of level 3 after its first kill,
// and the level complete screen of level 1. The pictures are checked loosely, by the colours of the
// interface's elements in their regions, and kept in the build folder for a person to look at.
namespace {

using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

struct Shot {
    Vantle::Engine::Texture picture;
    bool made = false;
    std::string why;
};

/// Plays `level` with the bot and takes the picture `delay` frames after `ready` first holds.
Shot Play(int level, const std::function<bool()>& ready, int delay, const std::string& file) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("vantle-shot-" + std::to_string(rd()));
    Vantle::App::CommandLine options;
    options.bot = true;
    options.level = level;
    options.seed = 3;
    options.frames = 60 * 90;
    options.paced = false;
    options.dataDir = dir.string();
    options.screenshotFile = (std::filesystem::path(VANTLE_TEST_OUTPUT_DIR) / file).string();
    Shot shot;
    long long readyAt = -1;
    try {
        Vantle::App::GameApp app(options);
        app.Loop().AddHook(Vantle::Engine::FramePhase::Input, "shot", [&] {
            // One level only: the bot stays on its result screen instead of leaving for the next level.
            Vantle::Scripts::Game::Bot::AutoplayBot::SetLevelLimit(1);
            if (readyAt < 0 && ready()) readyAt = Vantle::Engine::Time::FrameCount();
            if (readyAt >= 0 && Vantle::Engine::Time::FrameCount() >= readyAt + delay)
                Vantle::App::GameApp::RequestStop();
        });
        app.Run();
        if (readyAt < 0) {
            shot.why = "the moment to take the picture never came";
        } else if (auto* display = app.GetDisplay()) {
            shot.picture = display->Renderer().ReadLastFrame();
            shot.made = true;
        }
    } catch (const std::exception& e) {
        shot.why = e.what();
    }
    std::filesystem::remove_all(dir);
    return shot;
}

/// The share of pixels in the rows [top, bottom) (fractions of the height, from the top) for which
/// `wanted(r, g, b)` holds.
double Share(const Vantle::Engine::Texture& t, double top, double bottom,
             const std::function<bool(int, int, int)>& wanted) {
    const int w = t.Width(), h = t.Height();
    long long match = 0, total = 0;
    for (int y = static_cast<int>(top * h); y < static_cast<int>(bottom * h); ++y)
        for (int x = 0; x < w; ++x, ++total) {
            const auto* p = &t.Pixels()[(static_cast<std::size_t>(y) * w + x) * 4];
            if (wanted(p[0], p[1], p[2])) ++match;
        }
    return total ? static_cast<double>(match) / total : 0;
}

/// A colour of the interface, as it is drawn (flat, unlit).
std::function<bool(int, int, int)> Flat(unsigned rgb) {
    const int r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255;
    return [=](int pr, int pg, int pb) {
        return std::abs(pr - r) < 24 && std::abs(pg - g) < 24 && std::abs(pb - b) < 24;
    };
}

/// The enemies' purple under any light: blue over red over green.
bool Purple(int r, int g, int b) {
    return b > 90 && b > r + 15 && r > g + 20;
}

TEST(ScreenshotTest, TheHudOfLevelThreeAfterOneKill) {
    bool killed = false;
    Vantle::Scripts::Game::PlayEvents::EnemyKilled += [&](bool) { killed = true; };
    Shot shot = Play(
        3, [&] { return killed; }, 40, "hud_level_3_one_kill.png");
    if (!shot.made && shot.why.find("window") != std::string::npos) GTEST_SKIP() << shot.why;
    ASSERT_TRUE(shot.made) << shot.why;
    // Along the top: the current level's green badge and the yellow progress bar, partly filled.
    EXPECT_GT(Share(shot.picture, 0.0, 0.2, Flat(0x2ECC71)), 0.01) << "current level badge";
    EXPECT_GT(Share(shot.picture, 0.0, 0.2, Flat(0xF1C40F)), 0.005) << "progress bar fill";
    // The level itself: the enemies still standing.
    EXPECT_GT(Share(shot.picture, 0.0, 1.0, Purple), 0.001) << "enemies";
}

TEST(ScreenshotTest, TheLevelCompleteScreen) {
    Shot shot = Play(
        1, [] { return GameStateManager::CurrentState() == GameState::LevelComplete; }, 90,
        "level_complete.png");
    if (!shot.made && shot.why.find("window") != std::string::npos) GTEST_SKIP() << shot.why;
    ASSERT_TRUE(shot.made) << shot.why;
    // The green badge and Next button and the yellow reward, over the dimmed level.
    EXPECT_GT(Share(shot.picture, 0.0, 1.0, Flat(0x2ECC71)), 0.01) << "badge and Next button";
    EXPECT_GT(Share(shot.picture, 0.0, 1.0, Flat(0xF1C40F)), 0.005) << "reward";
}

}  // namespace
