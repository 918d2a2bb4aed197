// The HUD: the boss marker, the level labels, the progress bar and the boss health panel.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/hud_screen.h"
#include "tests/game/ui/screens_fixture.h"

namespace Vantle::Testing {
namespace {

using Scripts::UI::HudScreen;

using HudScreenTest = ScreensTest;

// The enemy count includes the boss, and r is the share of the level that comes before it: 7 of 8
// gives 0.875, 3 of 4 gives 0.75. Past 0.85 the marker has a fixed x of 160. Below that it sits at
// r times the bar width, measured from the bar's middle, so a width of 400 gives 100 and a width
// of 800 gives 200.
TEST_F(HudScreenTest, TheBossMarkerStandsAt160PastEightyFivePercentElseWhereTheBarWillBe) {
    struct Case {
        int enemies;
        bool boss;
        float barWidth;
        float x;  // NaN: hidden
    };
    const Case cases[] = {
        {8, true, 400, 160},                                       // r = 0.875, whatever the width
        {8, true, 800, 160},         {4, true, 400, 0.25f * 400},  // r = 0.75: 0.75 W - 0.5 W
        {4, true, 800, 0.25f * 800}, {4, false, 400, NAN},
    };
    for (const Case& c : cases) {
        LoadLevel(1, c.enemies, c.boss);
        auto& bar = Get<Engine::RectTransform>("HUD/Progress/Bar");
        // The width is set before Play is pressed, so the marker is placed against this bar and
        // not against the one the scene was built with. The height is passed back unchanged.
        bar.SetSizeDelta({c.barWidth, bar.SizeDelta().y});
        auto& icon = Get<Engine::RectTransform>("HUD/Progress/Boss Icon");
        // Read before Play, so the last check of the loop compares the placed marker with its
        // height in the layout.
        const float y = icon.AnchoredPosition().y;
        Press("Main Menu/Main Screen/Play Button");
        // NaN compares unequal even to itself, so the hidden case needs isnan. It has no position
        // to check and goes on to the next case.
        if (std::isnan(c.x)) {
            EXPECT_FALSE(Shown("HUD/Progress/Boss Icon")) << c.enemies;
            continue;
        }
        EXPECT_TRUE(Shown("HUD/Progress/Boss Icon"));
        EXPECT_NEAR(icon.AnchoredPosition().x, c.x, 1e-3f) << c.enemies << " enemies, bar " << c.barWidth;
        EXPECT_EQ(icon.AnchoredPosition().y, y) << "the marker keeps its height";
    }
}

// Both labels follow the current level, not their own digits: at level 98 the next label already
// reads 99 and still keeps its fixed size, while at 99 it reads 100 and both shrink to fit. The
// size check after the loop looks at the scene of level 99, the last one loaded.
TEST_F(HudScreenTest, LevelLabelsAutoSizeFromLevel99On) {
    for (int level : {98, 99}) {
        LoadLevel(level, 3);
        Press("Main Menu/Main Screen/Play Button");
        auto& current = Get<Engine::Text>("HUD/Progress/Current Level/Number");
        auto& next = Get<Engine::Text>("HUD/Progress/Next Level/Number");
        EXPECT_EQ(current.String(), std::to_string(level));
        EXPECT_EQ(next.String(), std::to_string(level + 1));
        EXPECT_EQ(current.AutoSize(), level >= 99) << level;
        EXPECT_EQ(next.AutoSize(), level >= 99) << level;
    }
    // Three digits fit their badge only because they shrink.
    EXPECT_LT(Get<Engine::Text>("HUD/Progress/Next Level/Number").ResolvedFontSize(),
              Get<Engine::Text>("HUD/Progress/Next Level/Number").FontSize());
}

// Three of four enemies die, two common ones and the boss, so the bar is bound for 0.75. At 0.25 s
// it must be on its way, between 0.3 and 0.75, which rules out a jump. At 0.55 s it must have
// arrived.
TEST_F(HudScreenTest, TheBarFillsToTheShareOfKillsInHalfASecond) {
    LoadLevel(1, 4, true);
    Press("Main Menu/Main Screen/Play Button");
    auto& bar = Get<Engine::Image>("HUD/Progress/Bar");
    EXPECT_EQ(bar.FillAmount(), 0);
    Kill(2, 1);
    RunSeconds(0.25);
    EXPECT_GT(bar.FillAmount(), 0.3f);
    EXPECT_LT(bar.FillAmount(), 0.75f);
    RunSeconds(0.3);
    EXPECT_NEAR(bar.FillAmount(), 0.75f, 1e-4f) << "bosses count with the enemies";
}

TEST_F(HudScreenTest, TheBossPanelFadesInAndOutOnlyOnceTheBossIsDead) {
    LoadLevel(1, 4, true);
    Press("Main Menu/Main Screen/Play Button");
    EXPECT_FALSE(Shown("HUD/Health Point Panel"));
    HudScreen::ActivateHpPanelAction(true);
    auto& fill = Get<Engine::Image>("HUD/Health Point Panel/Fill");
    EXPECT_TRUE(Shown("HUD/Health Point Panel"));
    EXPECT_EQ(fill.Alpha(), 0);
    RunSeconds(0.35);
    // Reads the alphas of the three images afresh on each call, so the same check serves after the
    // fade in, during the fight and after the fade out.
    auto alphas = [&] {
        return std::vector<float>{Get<Engine::Image>("HUD/Health Point Panel/Background").Alpha(),
                                  Get<Engine::Image>("HUD/Health Point Panel/Lines").Alpha(), fill.Alpha()};
    };
    EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(fill.FillAmount(), 1);
    // The images fade in white; the bar's red comes with its picture.
    EXPECT_EQ(fill.Color(), (Engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(Get<Engine::Image>("HUD/Health Point Panel/Background").Color(), (Engine::Color{1, 1, 1, 1}));
    ASSERT_NE(fill.Sprite(), nullptr);

    HudScreen::UpdateHpPanelAction(0.6f);
    RunSeconds(1);
    EXPECT_NEAR(fill.FillAmount(), 0.6f, 1e-4f);
    EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 1})) << "a boss still alive keeps its panel";

    // Zero health runs two steps in a row: the bar empties first and the fade follows. The first
    // 0.32 s covers the emptying with the fill still above 0.9 alpha, and the second 0.32 s covers
    // the fade. Running both at once would fail the alpha check in between.
    HudScreen::UpdateHpPanelAction(0);
    RunSeconds(0.32);
    EXPECT_NEAR(fill.FillAmount(), 0, 1e-4f);
    EXPECT_GT(fill.Alpha(), 0.9f) << "the fade starts only once the bar is empty";
    RunSeconds(0.32);
    EXPECT_EQ(alphas(), (std::vector<float>{0, 0, 0}));
    EXPECT_TRUE(Shown("HUD/Health Point Panel")) << "the panel object itself stays";
}

// The panel hooks are static and can be called with no HUD listening. The first HUD has gone with
// its scene when they are called, so a handler it left behind would run on a destroyed object.
TEST_F(HudScreenTest, TheHooksOfAGoneHudReachNobody) {
    LoadLevel(1, 4, true);
    Press("Main Menu/Main Screen/Play Button");
    LoadLevel(1, 4, true);  // the HUD of the new scene has not been created yet
    HudScreen::ActivateHpPanelAction(true);
    HudScreen::UpdateHpPanelAction(0.2f);
    EXPECT_FALSE(Shown("HUD"));
}

}  // namespace
}  // namespace Vantle::Testing
