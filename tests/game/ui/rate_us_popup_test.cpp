// The rate-us popup: when it shows, the stars, Rate with and without a choice, closing, and the
// store page on five stars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/button_query.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/game_state_manager.h"
#include "game/session/game_data_hooks.h"
#include "game/session/game_data_manager.h"
#include "game/ui/rate_us_popup.h"
#include "platform/browser/web_browser.h"
#include "tests/game/ui/screens_fixture.h"

namespace Vantle::Testing {
namespace {

using Scripts::Game::Managers::GameDataHooks;
using Scripts::Game::Managers::GameDataManager;
using Scripts::UI::RateUsPopup;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

// The path starts below the interface root, as At expects, so it can be passed to Shown as it is
// or extended by P.
constexpr const char* Popup = "Level Complete/Rate Us Popup";

class RateUsPopupTest : public ScreensTest {
protected:
    /// Wins level `level` and waits past the popup's first second (touches are blocked in it).
    void Win(int level) {
        // The two enemies placed here are the two that Kill(2) reports below, so the counts must
        // change together. The state is then set by hand, and 1.2 s (72 frames) carries the popup
        // past its blocked first second, so a Press that follows acts on a popup that already
        // takes touches.
        LoadLevel(level, 2);
        RunSeconds(0.6);
        Press("Main Menu/Main Screen/Play Button");
        Kill(2);
        GameStateManager::SetCurrentState(GameState::LevelComplete);
        RunSeconds(1.2);
    }
    std::string P(const std::string& path) const { return std::string(Popup) + "/Panel/" + path; }
    /// Which stars are lit, as a string of 0 and 1.
    std::string Lit() const {
        // Each digit comes from the green channel of one star's text colour, with star 1 first:
        // above 0.6 counts as lit. After a press on star 3 the result is "11100".
        std::string out;
        for (int k = 1; k <= 5; ++k)
            out += Get<Engine::Text>(P("Star " + std::to_string(k))).Color().g > 0.6f ? '1' : '0';
        return out;
    }
};

TEST_F(RateUsPopupTest, ThreeThenFiveStarsOpenTheStorePageAndEndTheRequests) {
    std::vector<std::pair<int, std::string>> events;
    // Subscribed before the win so that nothing sent by the popup is missed. The single entry
    // expected at the end carries the final 5, so neither showing the popup nor the earlier press
    // on star 3 sends an event of its own.
    GameDataHooks::RateUsEvent += [&](int n, const std::string& reason) { events.emplace_back(n, reason); };
    Win(2);
    ASSERT_TRUE(Shown(Popup));
    EXPECT_FALSE(Shown("Level Complete/Main Panel")) << "the reward waits for the popup";
    EXPECT_TRUE(Shown(P("Rate Inactive Button")));
    Press(P("Star 3"));
    EXPECT_EQ(Lit(), "11100");
    Press(P("Star 5"));
    EXPECT_EQ(Lit(), "11111");
    Press(P("Rate Button"));
    EXPECT_EQ(Platform::WebBrowser::LastOpened(), "https://store.vantle.example/app/vantle");
    EXPECT_FALSE(Shown(Popup));
    EXPECT_TRUE(Shown("Level Complete/Main Panel"));
    EXPECT_FALSE(GameDataManager::CanShowRateUs());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], std::make_pair(5, std::string("new_player")));
}

TEST_F(RateUsPopupTest, FiveThenThreeStarsRateWithoutTheStorePage) {
    Win(2);
    // The last press decides: going from five down to three must turn stars 4 and 5 off again, and
    // the rating then counts as three.
    Press(P("Star 5"));
    Press(P("Star 3"));
    EXPECT_EQ(Lit(), "11100");
    Press(P("Rate Button"));
    EXPECT_EQ(Platform::WebBrowser::LastOpened(), "");
    // A low rating ends the requests just as five stars do.
    EXPECT_FALSE(GameDataManager::CanShowRateUs());
}

TEST_F(RateUsPopupTest, RateBeforeAnyStarOnlyShowsTheHint) {
    Win(2);
    // With no star chosen the inactive button stands in place of the real one. Pressing it must
    // leave the popup open and the right to ask again untouched.
    Press(P("Rate Inactive Button"));
    EXPECT_TRUE(Shown(P("Help Text")));
    EXPECT_TRUE(Shown(Popup));
    RunSeconds(1.6);
    EXPECT_FALSE(Shown(P("Help Text"))) << "the hint fades out after a second";
    EXPECT_TRUE(GameDataManager::CanShowRateUs());
}

TEST_F(RateUsPopupTest, ClosingAsksAgainAFullDayLaterAndTheReasonBecomesARetry) {
    std::vector<std::string> reasons;
    GameDataHooks::RateUsEvent += [&](int, const std::string& reason) { reasons.push_back(reason); };
    // The clock is fixed before the first win, so the waiting time is measured from a known
    // moment.
    Engine::Time::SetNow(*Base::DateTime::Parse("2026-12-01T10:00"));
    Win(2);
    ASSERT_TRUE(Shown(Popup));
    Press(P("Close Button"));
    EXPECT_FALSE(Shown(Popup));
    EXPECT_TRUE(GameDataManager::CanShowRateUs());
    // 23 hours are 82,800 s, and the 3,600 s added further down complete the 86,400 s of a day.
    // The win in between shows no popup and must not restart the wait, or the third win would come
    // too early as well.
    Engine::Time::SetNow(Engine::Time::Now().AddSeconds(23 * 3600.0));
    Win(3);
    EXPECT_FALSE(Shown(Popup)) << "23 hours later";
    EXPECT_TRUE(Shown("Level Complete/Main Panel"));
    Engine::Time::SetNow(Engine::Time::Now().AddSeconds(3600.0));
    Win(4);
    ASSERT_TRUE(Shown(Popup)) << "a full day later";
    Press(P("Close Button"));
    // One event arrives for each popup that was closed. The win at 23 hours adds none.
    EXPECT_EQ(reasons, (std::vector<std::string>{"new_player", "daily_retry"}));
}

TEST_F(RateUsPopupTest, TheCloseButtonSlidesInAndTakesTapsAfterTheFirstSecond) {
    // These are the steps of Win, written out because its 1.2 s wait would skip the very period
    // tested here. Only 0.1 s (6 frames) passes before the first checks.
    LoadLevel(2, 2);
    RunSeconds(0.6);
    Press("Main Menu/Main Screen/Play Button");
    Kill(2);
    GameStateManager::SetCurrentState(GameState::LevelComplete);
    RunSeconds(0.1);
    auto& close = Get<Engine::Button>(P("Close Button"));
    EXPECT_FLOAT_EQ(Get<Engine::RectTransform>(P("Close Button")).AnchoredPosition().y,
                    RateUsPopup::CloseButtonStartY);
    // Tap reports the graphic it hit through the pointer even when it returns no button. That
    // tells a tap caught by the blocker from one that landed on nothing, and the assertion below
    // keeps the name check from reading a null pointer.
    Engine::Graphic* hit = nullptr;
    EXPECT_EQ(Engine::ButtonQuery::Tap(close, &hit), nullptr) << "a tap before the button is in place";
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Name(), "Touch Blocker");
    // In place after 0.6 s, but touches stay blocked for the popup's whole first second.
    RunSeconds(0.7);
    EXPECT_FLOAT_EQ(Get<Engine::RectTransform>(P("Close Button")).AnchoredPosition().y,
                    RateUsPopup::CloseButtonEndY);
    EXPECT_EQ(Engine::ButtonQuery::Tap(close), nullptr) << "a tap 0.8 s in";
    EXPECT_TRUE(Shown(Popup));
    // The waits add up: 0.1 + 0.7 + 0.3 = 1.1 s since the level was completed.
    RunSeconds(0.3);
    // Tap performs the click itself, so the popup is expected to be closed without another frame
    // being run.
    EXPECT_EQ(Engine::ButtonQuery::Tap(close), &close) << "a tap 1.1 s in";
    EXPECT_FALSE(Shown(Popup));
    EXPECT_TRUE(Shown("Level Complete/Main Panel"));
}

}  // namespace
}  // namespace Vantle::Testing
