// The interface drawn under SDL's offscreen driver (Mesa, no display). Frames are checked loosely,
// by the colours of elements in their regions; the PNGs stay beside the test program for a person
// to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/texture.h"
#include "engine/render/ui_draw_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/display.h"
#include "framework/core/currency/game_currency_manager.h"
#include "framework/core/game_state_manager.h"
#include "game/session/game_data_manager.h"
#include "tests/game/ui/screens_fixture.h"

namespace Vantle::Testing {
namespace {

using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

constexpr Engine::Color Yellow{0xF1 / 255.0f, 0xC4 / 255.0f, 0x0F / 255.0f, 1};
constexpr Engine::Color Green{0x2E / 255.0f, 0xCC / 255.0f, 0x71 / 255.0f, 1};

float Distance(Engine::Color a, Engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class ScreenshotsTest : public ScreensTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        display = Engine::Display::Create(Engine::WindowSettings{}, Engine::ForwardRendererSettings{}, error);
        if (!display) GTEST_SKIP() << "no GL context under the offscreen driver: " << error;
        display->Install(loop);
    }
    void TearDown() override { display.reset(); }

    /// Writes the last frame to `name` in the build folder and reads it back.
    std::unique_ptr<Engine::Texture> Shot(const std::string& name) {
        const std::filesystem::path file = std::filesystem::path(VANTLE_TEST_OUTPUT_DIR) / name;
        std::string error;
        EXPECT_TRUE(display->SaveScreenshot(file, error)) << error;
        auto frame = Engine::Texture::LoadPng(file, name);
        EXPECT_NE(frame, nullptr);
        return frame;
    }
    /// The share of pixels of `rect` (screen pixels, origin bottom left) within a small distance of `color`.
    static float Share(const Engine::Texture& frame, Engine::Rect rect, Engine::Color color) {
        int hits = 0, all = 0;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.YMax()); y += 2)
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.XMax()); x += 2) {
                const int row = frame.Height() - 1 - y;
                const std::uint8_t* p =
                    &frame.Pixels()[(static_cast<std::size_t>(row) * frame.Width() + x) * 4];
                ++all;
                if (Distance({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1}, color) < 0.15f) ++hits;
            }
        return all ? static_cast<float>(hits) / static_cast<float>(all) : 0;
    }
    Engine::Rect ScreenRectOf(const std::string& path) const {
        return Get<Engine::RectTransform>(path).ScreenRect();
    }

    std::unique_ptr<Engine::Display> display;
};

TEST_F(ScreenshotsTest, TheHudOfLevel3AfterOneKill) {
    LoadLevel(3, 4, true);
    Press("Main Menu/Main Screen/Play Button");
    Kill(1);
    RunSeconds(1);
    auto frame = Shot("hud_level_3_one_kill.png");
    ASSERT_NE(frame, nullptr);
    // A quarter of the bar is filled: yellow at its left end, none at its right end.
    const Engine::Rect bar = ScreenRectOf("HUD/Progress/Bar");
    EXPECT_GT(Share(*frame, {bar.x + 4, bar.y + 4, bar.width * 0.2f, bar.height - 8}, Yellow), 0.9f);
    EXPECT_LT(Share(*frame, {bar.x + bar.width * 0.3f, bar.y + 4, bar.width * 0.65f, bar.height - 8}, Yellow),
              0.05f);
    // The current level's badge and the red boss marker stand out.
    EXPECT_GT(Share(*frame, ScreenRectOf("HUD/Progress/Current Level"), Green), 0.4f);
    EXPECT_GT(Share(*frame, ScreenRectOf("HUD/Progress/Boss Icon"),
                    {0xE7 / 255.0f, 0x4C / 255.0f, 0x3C / 255.0f, 1}),
              0.4f);
    EXPECT_FALSE(Shown("Money Panel"));
}

TEST_F(ScreenshotsTest, TheLevelCompleteScreen) {
    Scripts::Game::Managers::GameDataManager::ActivateRateUs(4);  // rated already: no popup first
    LoadLevel(3, 4, true);
    Press("Main Menu/Main Screen/Play Button");
    Kill(3, 1);
    GameStateManager::SetCurrentState(GameState::LevelComplete);
    RunSeconds(1.5);  // the coins have landed
    auto frame = Shot("level_complete.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_GT(Share(*frame, ScreenRectOf("Level Complete/Main Panel/Boss Complete Icon"),
                    {0x8E / 255.0f, 0x44 / 255.0f, 0xAD / 255.0f, 1}),
              0.4f)
        << "the boss headline";
    EXPECT_GT(Share(*frame, ScreenRectOf("Level Complete/Main Panel/Reward"), Yellow), 0.4f);
    EXPECT_GT(Share(*frame, ScreenRectOf("Level Complete/Main Panel/Next Button"), Green), 0.4f);
    // A round coin: its face fills most of the icon's square; the rim and shine are other shades.
    EXPECT_GT(Share(*frame, ScreenRectOf("Money Panel/Coin Icon"), Yellow), 0.3f);
}

TEST_F(ScreenshotsTest, TheMenuWithTheSettingsDrawerOpen) {
    LoadLevel(13, 2);
    RunSeconds(0.6);
    Press("Main Menu/Main Screen/Settings Button");
    RunSeconds(0.6);
    auto frame = Shot("menu_settings_open.png");
    ASSERT_NE(frame, nullptr);
    // Level 13: two green dots, the yellow current one, the blue switches of the open drawer.
    EXPECT_GT(Share(*frame, ScreenRectOf("Main Menu/Main Screen/Level Dots/Dot 2"), Green), 0.8f);
    EXPECT_GT(Share(*frame, ScreenRectOf("Main Menu/Main Screen/Level Dots/Dot 3"), Yellow), 0.8f);
    EXPECT_GT(Share(*frame, ScreenRectOf("Main Menu/Main Screen/Settings Panel/Sound Button"),
                    {0x34 / 255.0f, 0x98 / 255.0f, 0xDB / 255.0f, 1}),
              0.4f);
    EXPECT_GT(Share(*frame, ScreenRectOf("Main Menu/Main Screen/Play Button"), Green), 0.5f);
}

TEST_F(ScreenshotsTest, TheShopOnEachTab) {
    Tolvar::Scripts::Systems::GameCurrencySystem::GameCurrencyManager::SetCurrencyAmount(150);
    LoadLevel(2, 2);
    RunSeconds(0.6);
    Press("Main Menu/Main Screen/Shop Button");
    RunSeconds(0.6);
    const Engine::Color orange{0xE6 / 255.0f, 0x7E / 255.0f, 0x22 / 255.0f, 1};
    struct Tab {
        const char* button;
        const char* file;
        const char* shown;  // an element of the tab's page
        Engine::Color color;
    };
    for (const Tab& tab : {Tab{nullptr, "shop_common.png", "Common Skins/Buy Common", Green},
                           Tab{"Rare Tab",
                               "shop_rare.png",
                               "Rare Skins/Buy Rare Inactive",
                               {0x7F / 255.0f, 0x8C / 255.0f, 0x8D / 255.0f, 1}},
                           Tab{"Epic Tab",
                               "shop_epic.png",
                               "Epic Skins/Grid/Skin 7",
                               {0x34 / 255.0f, 0x49 / 255.0f, 0x5E / 255.0f, 1}}}) {
        if (tab.button) Press(std::string("Main Menu/Shop/") + tab.button);
        RunSeconds(0.5);
        auto frame = Shot(tab.file);
        ASSERT_NE(frame, nullptr);
        const std::string selected = tab.button ? tab.button : "Common Tab";
        EXPECT_GT(Share(*frame, ScreenRectOf("Main Menu/Shop/" + selected), orange), 0.4f) << tab.file;
        EXPECT_GT(Share(*frame, ScreenRectOf(std::string("Main Menu/Shop/") + tab.shown), tab.color), 0.3f)
            << tab.file;
    }
}

TEST_F(ScreenshotsTest, TheRateUsPopupWithFourStars) {
    LoadLevel(2, 2);
    RunSeconds(0.6);
    Press("Main Menu/Main Screen/Play Button");
    Kill(2);
    GameStateManager::SetCurrentState(GameState::LevelComplete);
    RunSeconds(1.6);
    Press("Level Complete/Rate Us Popup/Panel/Star 4");
    RunSeconds(0.5);
    auto frame = Shot("rate_us_popup.png");
    ASSERT_NE(frame, nullptr);
    const std::string stars = "Level Complete/Rate Us Popup/Panel/Star ";
    EXPECT_GT(Share(*frame, ScreenRectOf(stars + "4"), Yellow), 0.06f) << "a lit star";
    EXPECT_LT(Share(*frame, ScreenRectOf(stars + "5"), Yellow), 0.02f) << "an unlit star";
    EXPECT_GT(Share(*frame, ScreenRectOf("Level Complete/Rate Us Popup/Panel/Rate Button"), Green), 0.4f);
}

}  // namespace
}  // namespace Vantle::Testing
