// The level complete screen: the reward, the double reward for a video, and the way on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/currency/game_currency_manager.h"
#include "framework/core/game_state_manager.h"
#include "framework/core/save/save_manager.h"
#include "framework/services/advertising/advertising_manager.h"
#include "game/session/game_data_hooks.h"
#include "game/session/game_data_manager.h"
#include "game/session/game_manager.h"
#include "game/ui/deactivate_touch_manager.h"
#include "game/ui/level_complete_screen.h"
#include "game/ui/money_animation.h"
#include "game/ui/result_screen_hooks.h"
#include "platform/haptics/haptics.h"
#include "tests/game/ui/screens_fixture.h"

namespace Vantle::Testing {
namespace {

using Scripts::Game::Managers::GameDataHooks;
using Scripts::Game::Managers::GameDataManager;
using Scripts::Game::Managers::GameManager;
using Scripts::UI::DeactivateTouchManager;
using Scripts::UI::LevelCompleteScreen;
using Scripts::UI::LevelFinishInfo;
using Scripts::UI::MoneyAnimation;
using Scripts::UI::ResultScreenHooks;
using ::testing::IsSupersetOf;
using Tolvar::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
using Tolvar::Scripts::Systems::GameCurrencySystem::GameCurrencyManager;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

// Drives a level to its win and reads the reward label and the coins in flight. Win leaves the
// screen just opened with no time run since, so a test measures its delays from there.
class LevelCompleteScreenTest : public ScreensTest {
protected:
    /// Plays level 3 with `enemies` (a boss among them when `boss`), kills them all and wins.
    void Win(int enemies, bool boss) {
        // This has to come before the win, because the state change at the end of Win is what
        // opens the screen and pays.
        GameDataManager::ActivateRateUs(4);  // rated already: the reward comes without the popup
        LoadLevel(3, enemies, boss);
        Press("Main Menu/Main Screen/Play Button");
        // The boss is one of the enemies, so it is taken off the common kills: 8 with a boss is 7
        // and 1.
        Kill(enemies - (boss ? 1 : 0), boss ? 1 : 0);
        GameStateManager::SetCurrentState(GameState::LevelComplete);
    }
    std::string RewardText() const {
        return Get<Engine::Text>("Level Complete/Main Panel/Reward/Amount").String();
    }
    // Counts the slots that still hold a coin. The slots themselves are not a measure, since an
    // empty one stays in the list.
    int LiveCoins() const {
        int n = 0;
        for (const auto& coin : MoneyAnimation::Coins()) n += coin ? 1 : 0;
        return n;
    }
};

// The boss pays its 30 in place of the common 10, not on top of it. Six enemies give 50 + 60 =
// 110, and eight with a boss give 50 + 70 + 30 = 150. The balance is compared with the one before
// the win, so what the first case paid does not count in the second.
TEST_F(LevelCompleteScreenTest, ALevelPaysFiftyPlusTenAnEnemyAndThirtyABoss) {
    struct Case {
        int enemies;
        bool boss;
        int reward;
    };
    for (const Case& c : {Case{6, false, 110}, Case{8, true, 150}}) {
        const float before = GameCurrencyManager::CurrencyAmount();
        Win(c.enemies, c.boss);
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount() - before, static_cast<float>(c.reward)) << c.enemies;
        // A char, not a one-letter string: GCC 12 warns falsely (-Wrestrict) on "+" + a temporary
        // string (GCC bug 105651).
        EXPECT_EQ(RewardText(), '+' + std::to_string(c.reward));
        EXPECT_EQ(Shown("Level Complete/Main Panel/Level Complete Icon"), !c.boss);
        EXPECT_EQ(Shown("Level Complete/Main Panel/Boss Complete Icon"), c.boss);
        EXPECT_EQ(Platform::Haptics::Played().back(), "Success");
    }
}

// The scale is set to 0 after the win, so a pop-in that ran on game time would stay at its small
// starting size and fail the later checks. At 0.2 s the headline is past 0.6 while the button is
// still under 0.1, which pins the order, and at 1.2 s the three parts have settled at full size.
TEST_F(LevelCompleteScreenTest, TheHeadlineRewardAndButtonsPopInOnRealTimeWhileTheGameStandsStill) {
    Win(3, false);
    Engine::Time::SetTimeScale(0);
    // The level just won, not the one the save has moved on to.
    EXPECT_EQ(Get<Engine::Text>("Level Complete/Main Panel/Level Label").String(), "LEVEL 3");
    const char* parts[] = {"Level Complete/Main Panel/Level Complete Icon",
                           "Level Complete/Main Panel/Reward", "Level Complete/Main Panel/Next Button"};
    for (const char* part : parts)
        EXPECT_LT(At(part).transform().LocalScale().x, 0.5f) << part << " starts small";
    RunSeconds(0.2);
    EXPECT_GT(At(parts[0]).transform().LocalScale().x, 0.6f) << "the headline comes first";
    EXPECT_LT(At(parts[2]).transform().LocalScale().x, 0.1f) << "the buttons come last";
    RunSeconds(1);
    for (const char* part : parts) EXPECT_NEAR(At(part).transform().LocalScale().x, 1, 1e-4f) << part;

    // Held, a button darkens; let go, it has its own colour again.
    auto& next = Get<Engine::Button>("Level Complete/Main Panel/Next Button");
    auto& picture = Get<Engine::Image>("Level Complete/Main Panel/Next Button");
    const Engine::Color rest = picture.Color();
    next.PointerDown();
    // Held, the green channel must lose more than a tenth while alpha stays the same: the button
    // gets darker, not more transparent.
    EXPECT_LT(picture.Color().g, rest.g * 0.9f);
    EXPECT_EQ(picture.Color().a, rest.a);
    next.PointerUp();
    EXPECT_EQ(picture.Color().g, rest.g);
    // The time scale is set through a static call and not on the test's own object, so it is put
    // back here.
    Engine::Time::SetTimeScale(1);
}

// The money is paid at once but the label lags behind it. The win adds 50 + 6 * 10 = 110 to the
// 1000. The label still reads 1000 at 0.9 s, reads 1110 at 1.1 s, and by 1.4 s the last coin has
// gone.
TEST_F(LevelCompleteScreenTest, TheCoinsFlyAndTheCounterCatchesUpAfterASecond) {
    GameCurrencyManager::SetCurrencyAmount(1000);
    Win(6, false);
    auto& counter = Get<Engine::Text>("Money Panel/Amount");
    EXPECT_EQ(counter.String(), "1000") << "the counter waits for the coins";
    EXPECT_EQ(LiveCoins(), MoneyAnimation::CoinsCount);
    RunSeconds(0.9);
    EXPECT_EQ(counter.String(), "1000");
    RunSeconds(0.2);
    EXPECT_EQ(counter.String(), "1110");
    RunSeconds(0.3);
    EXPECT_EQ(LiveCoins(), 0) << "each coin goes when it reaches the counter";
}

// The win itself has paid 50 + 70 + 30 = 150. The video pays the same 150 again, so the label goes
// to +300 while the balance rises by 150 from the amount read after the win.
TEST_F(LevelCompleteScreenTest, AWatchedVideoDoublesTheRewardAndNextSkipsTheInterstitial) {
    // Set before the win, so that a video is on hand when the screen opens and the offer is the
    // active button, not the inactive picture.
    AdvertisingManager::SetRewardedAdAvailable(true);
    Win(8, true);
    RunSeconds(0.6);  // the blocker of the scene's start has lifted
    EXPECT_TRUE(Shown("Level Complete/Main Panel/Get X2 Button"));
    EXPECT_FALSE(Shown("Level Complete/Main Panel/Get X2 Inactive"));
    const float afterWin = GameCurrencyManager::CurrencyAmount();

    Press("Level Complete/Main Panel/Get X2 Button");
    EXPECT_TRUE(DeactivateTouchManager::IsTouchDeactivated()) << "touches wait for the video";
    EXPECT_EQ(AdvertisingManager::RewardedAdPlacement(), "get_x2_money");
    AdvertisingManager::FinishRewardedAd(true);
    EXPECT_FALSE(DeactivateTouchManager::IsTouchDeactivated());
    EXPECT_EQ(GameCurrencyManager::CurrencyAmount() - afterWin, 150);
    RunSeconds(0.15);
    EXPECT_EQ(RewardText(), "+300");
    RunSeconds(0.1);
    EXPECT_FALSE(Shown("Level Complete/Main Panel/Get X2 Button"));
    EXPECT_FALSE(Shown("Level Complete/Main Panel/Get X2 Inactive"));

    // The offer is spent by the first report. A second one must find nothing waiting, or the
    // reward would be tripled.
    AdvertisingManager::FinishRewardedAd(true);  // a stray second report pays nothing
    EXPECT_EQ(GameCurrencyManager::CurrencyAmount() - afterWin, 150);

    // Next does not rebuild the scene inside the click as far as this test relies on it: a frame
    // is run first, and the build count is compared with the one taken here.
    const int builds = sceneBuilds;
    Press("Level Complete/Main Panel/Next Button");
    loop.Frame();
    EXPECT_EQ(AdvertisingManager::InterstitialPlacement(), "") << "no interstitial after a video";
    EXPECT_EQ(sceneBuilds, builds + 1);
    EXPECT_EQ(GameDataManager::CurrentLevel(), 4);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Menu);
}

// A refused video pays nothing and gives touches back, but does not use up the offer. From then on
// the button follows the supply of videos frame by frame: active while one is loaded, the inactive
// picture when none is. As no video was watched, Next asks for the interstitial.
TEST_F(LevelCompleteScreenTest, AVideoNotWatchedLeavesTheOfferAndNextGoesThroughAnInterstitial) {
    AdvertisingManager::SetRewardedAdAvailable(true);
    std::vector<LevelFinishInfo> results;
    ResultScreenHooks::LevelFinish += [&](const LevelFinishInfo& info) { results.push_back(info); };
    Win(6, false);
    RunSeconds(0.6);
    const float afterWin = GameCurrencyManager::CurrencyAmount();
    Press("Level Complete/Main Panel/Get X2 Button");
    AdvertisingManager::FinishRewardedAd(false);
    loop.Frame();
    EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), afterWin);
    EXPECT_FALSE(DeactivateTouchManager::IsTouchDeactivated());
    AdvertisingManager::SetRewardedAdAvailable(true);  // the network has loaded the next video
    loop.Frame();
    EXPECT_TRUE(Shown("Level Complete/Main Panel/Get X2 Button")) << "the offer stays while videos are there";
    AdvertisingManager::SetRewardedAdAvailable(false);
    loop.Frame();
    EXPECT_TRUE(Shown("Level Complete/Main Panel/Get X2 Inactive"));

    Press("Level Complete/Main Panel/Next Button");
    loop.Frame();
    EXPECT_EQ(AdvertisingManager::InterstitialPlacement(), "level_complete");
    EXPECT_EQ(GameDataManager::CurrentLevel(), 4);
    // One report for the whole stay on the screen: neither the refused video nor the Next button
    // may send another.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].levelNumber, 3) << "the report names the level won, not the next one";
    EXPECT_EQ(results[0].result, "win");
    EXPECT_EQ(results[0].progress, 100);
    EXPECT_EQ(results[0].levelName, "level_3");
}

// The listener is called with the keys of a write, so one entry in the list means one transaction.
// Level, location, money and progress record must be together in it.
TEST_F(LevelCompleteScreenTest, TheNextLevelAndTheRewardAreOneWrite) {
    // A kill between two writes lost the reward or left the location behind; one transaction
    // keeps all of it or none.
    GameDataManager::ActivateRateUs(4);
    LoadLevel(3, 6);
    Press("Main Menu/Main Screen/Play Button");
    // The level is played by hand and not through Win, because the progress hook and the listener
    // have to be in place between the last kill and the change of state.
    Kill(6);
    // Stands in for the analytics, which clear their progress record when a level ends.
    GameDataHooks::SaveCurrentGamePlayProgress +=
        [](bool) { SaveManager::Save<bool>("CurrentGamePlayProgress", false); };
    std::vector<std::vector<std::string>> writes;
    SaveManager::SetWriteListener([&](const std::vector<std::string>& keys) { writes.push_back(keys); });
    GameStateManager::SetCurrentState(GameState::LevelComplete);
    // Taken off before the restart, so later writes are not counted, and because it refers to a
    // list that lives only as long as this test.
    SaveManager::SetWriteListener(nullptr);

    ASSERT_EQ(writes.size(), 1u);
    EXPECT_THAT(writes[0],
                IsSupersetOf({"CurrentLevel", "CurrentLocationIndex", "TV_CA", "CurrentGamePlayProgress"}));
    // The values are read back after a restart, which shows that they were stored and not just
    // held in memory: level 4 follows level 3, and the money is 50 + 6 * 10 = 110.
    Restart();
    EXPECT_EQ(SaveManager::Load<int>("CurrentLevel", 0), 4);
    EXPECT_EQ(SaveManager::Load<int>("CurrentLocationIndex", 0), 3);
    EXPECT_EQ(SaveManager::Load<float>("TV_CA", 0), 110);
}

}  // namespace
}  // namespace Vantle::Testing
