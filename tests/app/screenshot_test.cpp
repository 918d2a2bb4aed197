#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "app/game_app.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/loop/game_loop.h"
#include "engine/render/gl/forward_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_draw_list.h"
#include "engine/ui/text.h"
#include "engine/window/display.h"
#include "framework/core/game_state_manager.h"
#include "game/bot/autoplay_bot.h"
#include "game/enemies/boss/boss_enemy_controller.h"
#include "game/enemies/get_up_controller.h"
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
/// `visit`, when given, is called on every frame from `ready` on with the frames since (in the input
/// phase, when the frame drawn last is on the screen). With `fixedStep` every frame is 1/60 s of game
/// time, so that the script's times fall on known frames (slower: a second of play is 60 drawn frames).
/// `location`, when given, is played in place of the level's own.
std::vector<Shot> Play(int level, Screen screen, const std::function<bool()>& ready,
                       const std::vector<int>& delays, const std::vector<std::string>& files,
                       const std::string& script = {}, bool bot = true,
                       const std::function<void(long long, Vantle::Engine::Display&)>& visit = {},
                       bool fixedStep = false, const std::string& location = {}) {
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
    options.location = location;
    options.seed = 3;
    options.frames = 60 * 90;
    options.paced = false;
    options.fixedStep = fixedStep;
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
            if (visit && app.GetDisplay()) visit(now - readyAt, *app.GetDisplay());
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

/// WCAG's relative luminance of an sRGB colour given in 0..1.
double Luminance(double r, double g, double b) {
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

/// WCAG's contrast ratio of two luminances (1 to 21).
double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

/// One label on the screen as the interface tree drew it: where its glyphs lie (pixels from the lower
/// left), its colours, and whether its outline is at least a pixel wide.
struct Label {
    Vantle::Engine::Text* text = nullptr;
    std::string path;
    Vantle::Engine::Rect glyphs;
    Vantle::Engine::Color fill, outline;
    bool outlined = false;
};

/// The object's path in the tree ("Main Menu/Shop/Title").
std::string PathOf(const Vantle::Engine::GameObject& o) {
    std::string path = o.Name();
    for (const Vantle::Engine::GameObject* p = o.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

/// Whether the object is the ad banner's strip (the ad network's own, at the bottom of the screen).
bool IsBanner(const Vantle::Engine::GameObject& o) {
    return o.Name() == "Banner" && o.Parent() && o.Parent()->Name() == "Ad Overlay";
}

/// Whether the object is the ad banner or lies under it.
bool InBanner(const Vantle::Engine::GameObject& o) {
    for (const Vantle::Engine::GameObject* p = &o; p; p = p->Parent())
        if (IsBanner(*p)) return true;
    return false;
}

/// Every label drawn now, outside the ad banner, with text to read.
std::vector<Label> Labels() {
    std::vector<Label> out;
    for (Vantle::Engine::Canvas* canvas : Vantle::Engine::Canvas::All())
        for (const auto& element : canvas->Elements()) {
            auto* text = dynamic_cast<Vantle::Engine::Text*>(element.graphic);
            if (!text || InBanner(text->gameObject())) continue;
            std::vector<Vantle::Engine::CanvasQuad> quads;
            text->Populate(element.frame, quads);
            if (quads.empty()) continue;
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (const auto& q : quads)
                for (const auto& v : q.vertices) {
                    x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
                    x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
                }
            Label label{text,
                        PathOf(text->gameObject()),
                        {x0, y0, x1 - x0, y1 - y0},
                        quads.back().color,
                        text->OutlineColor(),
                        false};
            label.outlined =
                text->OutlineColor().a > 0 && text->OutlineWidth() * std::abs(element.frame.scale.y) >= 1.0f;
            out.push_back(label);
        }
    return out;
}

/// The contrast that 95% of the label's glyph box reaches against what the picture `behind` (drawn
/// without the labels) shows there: the fill, at its opacity, against the backdrop, or against its
/// outline laid over the backdrop where the outline is a pixel wide or more.
double LabelContrast(const Label& label, const Vantle::Engine::Texture& behind) {
    const int w = behind.Width(), h = behind.Height();
    std::vector<double> ratios;
    for (int y = std::max(0, static_cast<int>(label.glyphs.y));
         y < std::min(h, static_cast<int>(label.glyphs.y + label.glyphs.height)); ++y)
        for (int x = std::max(0, static_cast<int>(label.glyphs.x));
             x < std::min(w, static_cast<int>(label.glyphs.x + label.glyphs.width)); ++x) {
            const auto* p = &behind.Pixels()[(static_cast<std::size_t>(h - 1 - y) * w + x) * 4];
            double b[3] = {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0};
            auto over = [&](const Vantle::Engine::Color& c, double out[3]) {
                const double k[3] = {c.r, c.g, c.b};
                for (int i = 0; i < 3; ++i) out[i] = c.a * k[i] + (1 - c.a) * b[i];
            };
            double fill[3], ground[3] = {b[0], b[1], b[2]};
            over(label.fill, fill);
            if (label.outlined) over(label.outline, ground);
            ratios.push_back(
                Contrast(Luminance(fill[0], fill[1], fill[2]), Luminance(ground[0], ground[1], ground[2])));
        }
    if (ratios.empty()) return 21;  // off the screen
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 20];
}

/// The ad banner's top edge in pixels from the bottom, or a negative number while it does not show.
float BannerTop() {
    for (Vantle::Engine::Canvas* canvas : Vantle::Engine::Canvas::All())
        for (const auto& element : canvas->Elements())
            if (IsBanner(element.graphic->gameObject())) {
                const auto r = element.frame.ScreenRect();
                return r.y + r.height;
            }
    return -1;
}

/// What the player can press on the screen now, outside the banner: each button's path and rectangle.
std::vector<std::pair<std::string, Vantle::Engine::Rect>> Buttons() {
    std::vector<std::pair<std::string, Vantle::Engine::Rect>> out;
    for (Vantle::Engine::Canvas* canvas : Vantle::Engine::Canvas::All())
        for (const auto& element : canvas->Elements()) {
            const Vantle::Engine::GameObject& o = element.graphic->gameObject();
            if (o.GetComponent<Vantle::Engine::Button>() && !InBanner(o))
                out.emplace_back(PathOf(o), element.frame.ScreenRect());
        }
    return out;
}

/// Measures the screen at given frames of a run (a `Play` visitor): at each stop the picture as drawn
/// gives the labels' places, and the next frame, drawn with every label hidden, what lies behind them.
/// Each label must reach a contrast of 4.5 : 1 and each button must stand clear of the ad banner.
struct Readability {
    explicit Readability(std::vector<std::pair<int, std::string>> at) : stops(std::move(at)) {}

    std::vector<std::pair<int, std::string>> stops;
    std::vector<std::string> failures;
    int measured = 0, banners = 0;
    double lowest = 21;

    void operator()(long long frame, Vantle::Engine::Display& display) {
        for (const auto& [at, name] : stops) {
            if (frame == at) Hide(name);
            if (frame == at + 1) Measure(name, display.Renderer().ReadLastFrame());
        }
    }

private:
    void Hide(const std::string& stop) {
        shown = Labels();
        kept.clear();
        for (Label& label : shown) {
            kept.push_back(label.text->Color());
            label.text->SetColor({0, 0, 0, 0});
        }
        const float top = BannerTop();
        if (top < 0) return;
        ++banners;
        for (const auto& [path, rect] : Buttons())
            if (rect.y < top - 0.5f)
                failures.push_back(stop + ": " + path + " reaches down to " + std::to_string(rect.y) +
                                   " px, under the banner's top at " + std::to_string(top));
    }

    void Measure(const std::string& stop, const Vantle::Engine::Texture& behind) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            shown[i].text->SetColor(kept[i]);
            const double ratio = LabelContrast(shown[i], behind);
            ++measured;
            lowest = std::min(lowest, ratio);
            if (ratio < 4.5)
                failures.push_back(stop + ": \"" + shown[i].text->String() + "\" (" + shown[i].path +
                                   ") has a contrast of " + std::to_string(ratio) + " : 1");
        }
        shown.clear();
    }

    std::vector<Label> shown;
    std::vector<Vantle::Engine::Color> kept;
};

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
    // Its labels and buttons, measured once the buttons have grown in.
    Readability readability({{240, "level_complete"}});
    std::vector<Shot> shots = Play(
        1, GetParam(), [] { return GameStateManager::CurrentState() == GameState::LevelComplete; }, {250},
        {"level_complete"}, {}, true, std::ref(readability));
    const Shot& shot = shots[0];
    if (!shot.made && shot.why.find("window") != std::string::npos) GTEST_SKIP() << shot.why;
    ASSERT_TRUE(shot.made) << shot.why;
    EXPECT_GE(readability.measured, 4) << "the title, the reward, the x2 and Next buttons";
    EXPECT_EQ(readability.banners, 1);
    for (const std::string& f : readability.failures) ADD_FAILURE() << f;
    // The green badge and Next button and the yellow reward, over the dimmed level.
    EXPECT_GT(Share(shot.picture, 0.0, 1.0, Flat(0x2ECC71)), 0.01) << "badge and Next button";
    EXPECT_GT(Share(shot.picture, 0.0, 1.0, Flat(0xF1C40F)), 0.005) << "reward";
}

TEST_P(ScreenshotTest, EveryLabelReadsAndEveryButtonStandsClearOfTheBanner) {
    // The menu, then the shop on each of its tabs (the last picture after the last measurement).
    Readability readability({{60, "menu"}, {150, "shop_common"}, {240, "shop_rare"}, {330, "shop_epic"}});
    const std::string script =
        "Menu+1.5 press OnShopButtonClick\nMenu+3 press OnRareSkinsButtonClick\n"
        "Menu+4.5 press OnEpicSkinsButtonClick\n";
    std::vector<Shot> shots = Play(
        1, GetParam(), [] { return GameStateManager::CurrentState() == GameState::Menu; }, {150, 240, 333},
        {"shop_common_tab", "shop_rare_tab", "shop_epic_tab"}, script, false, std::ref(readability), true);
    if (!shots[0].made && shots[0].why.find("window") != std::string::npos) GTEST_SKIP() << shots[0].why;
    for (const Shot& shot : shots) ASSERT_TRUE(shot.made) << shot.why;
    EXPECT_GT(readability.measured, 40) << "the labels of four screens";
    EXPECT_EQ(readability.banners, 4) << "the banner shows on every stop";
    for (const std::string& f : readability.failures) ADD_FAILURE() << f;
    std::printf("lowest contrast of %d labels: %.2f : 1\n", readability.measured, readability.lowest);
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenshotTest,
                         testing::Values(Screen{540, 960}, Screen{540, 1170, 60, 40}, Screen{720, 1280}),
                         [](const testing::TestParamInfo<Screen>& screen) { return screen.param.Name(); });

/// Pictures for a person to look at, taken only for tools/screenshots.sh.
class GalleryTest : public testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("VANTLE_SCREENSHOT_DIR");
        if (!dir || !*dir) GTEST_SKIP() << "pictures for tools/screenshots.sh only";
    }
};

TEST_F(GalleryTest, ThePlayersHandCloseUp) {
    // On the menu the camera is taken off its framing and put a little way in front of the hand.
    auto closeUp = [](long long frame, Vantle::Engine::Display&) {
        Vantle::Engine::Camera* camera = Vantle::Engine::Camera::Main();
        Vantle::Engine::GameObject* player = Vantle::Engine::GameObject::Find("Player");
        Vantle::Engine::Transform* hand =
            player ? player->transform().Find("Figure/Pelvis/Spine/RightUpperArm/RightLowerArm/Hands")
                   : nullptr;
        if (frame < 2 || !camera || !hand) return;
        // What moves the camera: its framing, and the look controller of the object it hangs from.
        for (Vantle::Engine::Component* c : Vantle::Engine::SceneGraph::LiveComponents())
            if ((&c->gameObject() == &camera->gameObject() && c != camera) ||
                &c->gameObject() == camera->gameObject().Parent())
                c->SetEnabled(false);
        const Vantle::Engine::Vector3 at = hand->Position();
        const Vantle::Engine::Vector3 eye = at + Vantle::Engine::Vector3{0.55f, 0.45f, -1.5f};
        camera->transform().SetPosition(eye);
        camera->transform().SetRotation(Vantle::Engine::Quaternion::LookRotation((at - eye).Normalized()));
        camera->SetFieldOfView(35);
        // The hand alone, without the menu over it.
        if (Vantle::Engine::GameObject* ui = Vantle::Engine::GameObject::Find("Game UI"))
            ui->SetActive(false);
    };
    std::vector<Shot> shots = Play(
        1, Screen{540, 960}, [] { return GameStateManager::CurrentState() == GameState::Menu; }, {30},
        {"hand_close_up"}, {}, false, closeUp);
    if (!shots[0].made && shots[0].why.find("window") != std::string::npos) GTEST_SKIP() << shots[0].why;
    EXPECT_TRUE(shots[0].made) << shots[0].why;
}

TEST_F(GalleryTest, TheBossGettingUp) {
    // Nobody plays: the boss walks up to the character, and a blow like a hazard's knocks it down a
    // second into the fight. Pictures early in the get-up and near its end.
    Vantle::Engine::Ref<Vantle::Scripts::Game::Controllers::Enemy::BossEnemyController> boss;
    long long fightFrames = 0;
    auto gettingUp = [&] {
        if (!boss)
            for (Vantle::Engine::Component* c : Vantle::Engine::SceneGraph::LiveComponents())
                if (auto* b =
                        dynamic_cast<Vantle::Scripts::Game::Controllers::Enemy::BossEnemyController*>(c))
                    boss = b;
        if (!boss || !boss->IsActive()) return false;
        if (++fightFrames == 60) boss->SetDamage();
        return boss->getUpController && boss->getUpController->IsGettingUp();
    };
    std::vector<std::string> clips;  // the boss's clip at each picture
    auto clip = [&](long long frame, Vantle::Engine::Display&) {
        const Vantle::Engine::Animator* animator = boss ? boss->getUpController->animator.Get() : nullptr;
        if ((frame == 18 || frame == 45) && animator) clips.push_back(animator->GetCurrentClipName(0));
    };
    std::vector<Shot> shots =
        Play(1, Screen{540, 960}, gettingUp, {18, 45}, {"boss_getting_up", "boss_nearly_up"},
             "Menu+1 press OnPlayButtonClick\n", false, clip, true, "Test Locations/Boss");
    EXPECT_EQ(clips.size(), 2u);
    for (const std::string& name : clips) EXPECT_NE(name.find("Get Up"), std::string::npos) << name;
    for (const Shot& shot : shots) {
        if (!shot.made && shot.why.find("window") != std::string::npos) GTEST_SKIP() << shot.why;
        EXPECT_TRUE(shot.made) << shot.why;
    }
}

TEST(WheelScreenshotTest, TheWheelShowsThePictureOfTheSkinWon) {
    // A fresh save at level 5: Play brings the offer, the free claim spins the wheel. No bot: it
    // would decline the offer. In fixed steps, so that the script's presses fall on known frames:
    // on real time a slow machine can reach "Menu+1" while the loading cover is still held.
    bool stopped = false;
    // The panel's labels over the wheel, once the Next button shows.
    Readability readability({{5, "special_skin_panel"}});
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
        false, std::ref(readability), true);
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
    EXPECT_GE(readability.measured, 2) << "the headline and the buttons' labels";
    for (const std::string& f : readability.failures) ADD_FAILURE() << f;
}

}  // namespace
