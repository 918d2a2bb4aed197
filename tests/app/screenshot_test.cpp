#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "app/game_app.h"
#include "engine/camera/camera.h"
#include "engine/loop/game_loop.h"
#include "engine/render/gl/forward_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/window/display.h"
#include "framework/core/game_state_manager.h"
#include "game/bot/autoplay_bot.h"
#include "game/preview/preview_special_skin_reward.h"
#include "game/preview/special_skin_preview.h"
#include "game/session/play_events.h"

// The real game in a window under the offscreen driver, on three phone screens: the first kill of
// level 3 and its HUD a moment later, and the level complete screen of level 1; and the special-skin
// wheel of level 5 on one. The pictures are checked loosely, by the colours of the interface's
// elements in their regions, and kept in the build folder for a person to look at.
namespace {

using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

struct Shot {
    Vantle::Engine::Texture picture;
    bool made = false;
    std::string why;
};

/// A phone's screen: 16:9, 19.5:9 (with a notch and a home bar) and another 16:9 at a higher
/// resolution.
struct Screen {
    int width, height;
    int safeTop = 0, safeBottom = 0;
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

/// Where the pictures go: $VANTLE_SCREENSHOT_DIR (tools/screenshots.sh), else the build folder.
std::filesystem::path ShotFolder() {
    const char* dir = std::getenv("VANTLE_SCREENSHOT_DIR");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(VANTLE_TEST_OUTPUT_DIR);
}

/// Plays `level` with the bot (or only `script`, without it) on `screen` and takes a picture each
/// `delays[i]` frames after `ready` first holds, written to `files[i]` (with the screen's size in the name).
std::vector<Shot> Play(int level, Screen screen, const std::function<bool()>& ready,
                       const std::vector<int>& delays, const std::vector<std::string>& files,
                       const std::string& script = {}, bool bot = true) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("vantle-shot-" + std::to_string(rd()));
    Vantle::App::CommandLine options;
    options.bot = bot;
    if (!script.empty()) {
        std::filesystem::create_directories(dir);
        options.scriptFile = (dir / "run.script").string();
        std::ofstream(options.scriptFile) << script;
    }
    options.level = level;
    options.seed = 3;
    options.frames = 60 * 90;
    options.paced = false;
    options.dataDir = dir.string();
    options.windowWidth = screen.width;
    options.windowHeight = screen.height;
    options.safeAreaTop = screen.safeTop;
    options.safeAreaBottom = screen.safeBottom;
    std::vector<Shot> shots(delays.size());
    long long readyAt = -1;
    std::string failure;
    try {
        Vantle::App::GameApp app(options);
        std::filesystem::create_directories(ShotFolder());
        app.Loop().AddHook(Vantle::Engine::FramePhase::Input, "shot", [&] {
            // One level only: the bot stays on its result screen instead of leaving for the next level.
            Vantle::Scripts::Game::Bot::AutoplayBot::SetLevelLimit(1);
            const long long now = Vantle::Engine::Time::FrameCount();
            if (readyAt < 0 && ready()) readyAt = now;
            if (readyAt < 0) return;
            // The input phase comes after the last frame was drawn: that frame is the picture.
            for (std::size_t i = 0; i < delays.size(); ++i)
                if (now == readyAt + delays[i] && app.GetDisplay()) {
                    const auto file = ShotFolder() / (files[i] + "_" + screen.Name() + ".png");
                    std::string error;
                    if (!app.GetDisplay()->SaveScreenshot(file, error)) shots[i].why = error;
                    shots[i].picture = app.GetDisplay()->Renderer().ReadLastFrame();
                    shots[i].made = shots[i].why.empty();
                }
            if (now >= readyAt + *std::max_element(delays.begin(), delays.end()))
                Vantle::App::GameApp::RequestStop();
        });
        app.Run();
        if (readyAt < 0) failure = "the moment to take the picture never came";
    } catch (const std::exception& e) {
        failure = e.what();
    }
    for (Shot& shot : shots)
        if (!shot.made && shot.why.empty()) shot.why = failure.empty() ? "no picture taken" : failure;
    std::filesystem::remove_all(dir);
    return shots;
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

class ScreenshotTest : public testing::TestWithParam<Screen> {};

TEST_P(ScreenshotTest, AKillAndTheHudOfLevelThreeAfterIt) {
    bool killed = false;
    Vantle::Scripts::Game::PlayEvents::EnemyKilled += [&](bool) { killed = true; };
    std::vector<Shot> shots = Play(3, GetParam(), [&] { return killed; }, {6, 40}, {"kill", "hud_level_3"});
    const Shot& kill = shots[0];
    const Shot& hud = shots[1];
    if (!hud.made && hud.why.find("window") != std::string::npos) GTEST_SKIP() << hud.why;
    ASSERT_TRUE(kill.made) << kill.why;
    ASSERT_TRUE(hud.made) << hud.why;
    ASSERT_EQ(hud.picture.Width(), GetParam().width);
    ASSERT_EQ(hud.picture.Height(), GetParam().height);
    // The blast: a burst of warm light somewhere in the level, gone again by the HUD's picture.
    auto blast = [](int r, int g, int b) { return r > 235 && g > 150 && b < 170 && r > b + 90; };
    EXPECT_GT(Share(kill.picture, 0.0, 1.0, blast), 0.002) << "the kill's explosion";
    // Along the top: the current level's green badge and the yellow progress bar, partly filled.
    EXPECT_GT(Share(hud.picture, 0.0, 0.2, Flat(0x2ECC71)), 0.01) << "current level badge";
    EXPECT_GT(Share(hud.picture, 0.0, 0.2, Flat(0xF1C40F)), 0.005) << "progress bar fill";
    // The level itself: the enemies still standing.
    EXPECT_GT(Share(hud.picture, 0.0, 1.0, Purple), 0.001) << "enemies";
}

TEST_P(ScreenshotTest, TheLevelCompleteScreen) {
    std::vector<Shot> shots =
        Play(1, GetParam(), [] { return GameStateManager::CurrentState() == GameState::LevelComplete; },
             {160}, {"level_complete"});
    const Shot& shot = shots[0];
    if (!shot.made && shot.why.find("window") != std::string::npos) GTEST_SKIP() << shot.why;
    ASSERT_TRUE(shot.made) << shot.why;
    // The green badge and Next button and the yellow reward, over the dimmed level.
    EXPECT_GT(Share(shot.picture, 0.0, 1.0, Flat(0x2ECC71)), 0.01) << "badge and Next button";
    EXPECT_GT(Share(shot.picture, 0.0, 1.0, Flat(0xF1C40F)), 0.005) << "reward";
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenshotTest,
                         testing::Values(Screen{540, 960}, Screen{540, 1170, 60, 40}, Screen{720, 1280}),
                         [](const testing::TestParamInfo<Screen>& screen) { return screen.param.Name(); });

TEST(WheelScreenshotTest, TheWheelShowsThePictureOfTheSkinWon) {
    // A fresh save at level 5: Play brings the offer, the free claim spins the wheel. No bot: it
    // would decline the offer.
    bool stopped = false;
    Vantle::Scripts::Game::Preview::PreviewSpecialSkinReward::ActivateSpecialEnemySkinAction +=
        [&] { stopped = true; };
    Vantle::Engine::Vector3 front{};
    std::vector<Shot> shots = Play(
        5, Screen{540, 960},
        [&] {
            if (!stopped) return false;
            // The item nearest the camera is the one the wheel turned to the front.
            const Vantle::Engine::Camera* camera = Vantle::Engine::Camera::Main();
            float nearest = 1e30f;
            for (Vantle::Engine::Component* c : Vantle::Engine::SceneGraph::LiveComponents()) {
                auto* item = dynamic_cast<Vantle::Scripts::Game::Preview::SpecialSkinPreview*>(c);
                const Vantle::Engine::Transform* quad = item ? item->transform().Find("Quad") : nullptr;
                if (!quad || !camera) continue;
                const float d = (quad->Position() - camera->transform().Position()).Magnitude();
                if (d < nearest) {
                    nearest = d;
                    front = camera->WorldToScreenPoint(quad->Position());
                }
            }
            return nearest < 1e30f;
        },
        {20}, {"special_skin_wheel"}, "Menu+1 press OnPlayButtonClick\nMenu+1.5 press OnGetSkinButtonClick\n",
        false);
    const Shot& shot = shots[0];
    if (!shot.made && shot.why.find("window") != std::string::npos) GTEST_SKIP() << shot.why;
    ASSERT_TRUE(shot.made) << shot.why;
    // Around the middle of the front item: its picture's dark outlines and its light ground, where a
    // plain coloured quad would show one colour.
    const int w = shot.picture.Width(), h = shot.picture.Height();
    const int cx = static_cast<int>(front.x), cy = h - 1 - static_cast<int>(front.y);
    long long dark = 0, light = 0, total = 0;
    for (int y = std::max(0, cy - 45); y < std::min(h, cy + 45); ++y)
        for (int x = std::max(0, cx - 45); x < std::min(w, cx + 45); ++x, ++total) {
            const auto* p = &shot.picture.Pixels()[(static_cast<std::size_t>(y) * w + x) * 4];
            const int top = std::max({p[0], p[1], p[2]});
            if (top < 60) ++dark;
            if (top > 170) ++light;
        }
    ASSERT_GT(total, 0) << "the front item is off the screen";
    EXPECT_GT(static_cast<double>(dark) / total, 0.03) << "the outlines of the picture";
    EXPECT_GT(static_cast<double>(light) / total, 0.1) << "its light ground";
}

}  // namespace
