// The level failed screen: the revive offer and its timings, the consolation reward, restart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/currency/game_currency_manager.h"
#include "framework/core/game_state_manager.h"
#include "framework/core/save/save_manager.h"
#include "framework/services/advertising/advertising_manager.h"
#include "game/session/game_data_hooks.h"
#include "game/session/game_data_manager.h"
#include "game/session/game_manager.h"
#include "game/ui/level_failed_screen.h"
#include "game/ui/money_animation.h"
#include "game/ui/result_screen_hooks.h"
#include "platform/haptics/haptics.h"
#include "tests/game/ui/screens_fixture.h"

namespace Vantle::Testing {
namespace {

using Scripts::Game::Managers::GameDataHooks;
using Scripts::Game::Managers::GameDataManager;
using Scripts::Game::Managers::GameManager;
using Scripts::UI::LevelFailedScreen;
using Scripts::UI::LevelFinishInfo;
using Scripts::UI::MoneyAnimation;
using Scripts::UI::ResultScreenHooks;
using Tolvar::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
using Tolvar::Scripts::Systems::GameCurrencySystem::GameCurrencyManager;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

// Plays level 2 to a loss and collects the finish reports. Whether Fail ends on the revive offer
// or on the main panel depends on a rewarded video being available beforehand, so a test that
// wants the offer sets that first.
class LevelFailedScreenTest : public ScreensTest {
protected:
    // Subscribed in the constructor, before a level is loaded, so no report of the test can be
    // missed.
    LevelFailedScreenTest() {
        ResultScreenHooks::LevelFinish += [this](const LevelFinishInfo& info) { results.push_back(info); };
    }
    /// Level 2 with `enemies`, `killed` of them dead when the player is hit.
    void Fail(int enemies, int killed) {
        LoadLevel(2, enemies);
        Press("Main Menu/Main Screen/Play Button");
        Kill(killed);
        // The state change opens the screen. Kills have to come before it, since the reward and
        // the progress are worked out from them.
        GameStateManager::SetCurrentState(GameState::LevelFailed);
    }
    LevelFailedScreen& Screen() const { return Get<LevelFailedScreen>("Level Failed"); }
    std::string RewardText() const {
        return Get<Engine::Text>("Level Failed/Main Panel/Reward/Amount").String();
    }
    int LiveCoins() const {
        int n = 0;
        for (const auto& coin : MoneyAnimation::Coins()) n += coin ? 1 : 0;
        return n;
    }

    // Starts empty for each test, as the test framework builds a new fixture object every time. A
    // test that fails several levels has to clear it in between.
    std::vector<LevelFinishInfo> results;
};

// A loss pays 10 a kill with no fixed part, so 3 kills give 30 and none gives nothing. Progress is
// the percentage killed, rounded down: 3 of 5 is 60, and 2 of 3 is 66.67, reported as 66. The coin
// count does not grow with the reward: ten fly for 20 as for 30, and none for 0.
TEST_F(LevelFailedScreenTest, WithoutAVideoTheLossPaysTenAKillAndReportsTheShareKilled) {
    struct Case {
        int enemies, killed, reward, progress, coins;
    };
    for (const Case& c : {Case{5, 3, 30, 60, 10}, Case{3, 2, 20, 66, 10}, Case{3, 0, 0, 0, 0}}) {
        // Drops the report of the case before, so the size check below holds for this loss alone.
        results.clear();
        const float before = GameCurrencyManager::CurrencyAmount();
        Fail(c.enemies, c.killed);
        EXPECT_TRUE(Shown("Level Failed/Main Panel"));
        EXPECT_FALSE(Shown("Level Failed/Revive Panel")) << "no video, no offer";
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount() - before, static_cast<float>(c.reward));
        // A char, not a one-letter string: GCC 12 warns falsely (-Wrestrict) on "+" + a temporary
        // string (GCC bug 105651).
        EXPECT_EQ(RewardText(), '+' + std::to_string(c.reward));
        EXPECT_EQ(Get<Engine::Text>("Level Failed/Level Label").String(), "LEVEL 2");
        EXPECT_EQ(LiveCoins(), c.coins) << "no coins fly for nothing";
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].result, "lose");
        EXPECT_EQ(results[0].progress, c.progress) << c.killed << " of " << c.enemies;
        EXPECT_TRUE(GameManager::IsFinish());
        EXPECT_EQ(Platform::Haptics::Played().back(), "Failure");
    }
}

// The checks stand on both sides of the two limits: 0.95 s and 1.05 s around the button that
// appears at 1 s, then 2.55 s and 3.15 s around the decline at 3 s. Until the decline there is no
// report, as the level is not lost while the offer stands. The single kill then pays +10.
TEST_F(LevelFailedScreenTest, TheOfferShowsNoThanksAfterOneSecondAndDeclinesItselfAfterThree) {
    AdvertisingManager::SetRewardedAdAvailable(true);
    Fail(4, 1);
    EXPECT_TRUE(Shown("Level Failed/Revive Panel"));
    EXPECT_FALSE(Shown("Level Failed/Main Panel"));
    auto& bar = Get<Engine::Image>("Level Failed/Revive Panel/Revive Bar");
    EXPECT_EQ(bar.FillAmount(), 1);
    RunSeconds(0.95);
    EXPECT_FALSE(Shown("Level Failed/Revive Panel/No Thanks Button"));
    RunSeconds(0.1);
    EXPECT_TRUE(Shown("Level Failed/Revive Panel/No Thanks Button"));
    RunSeconds(1.5);
    EXPECT_GT(bar.FillAmount(), 0);
    EXPECT_TRUE(results.empty()) << "still offering at 2.5 s";
    // Counted just before the timer runs out, so the check after it sees exactly one more haptic
    // and cannot be satisfied by one played earlier.
    const std::size_t haptics = Platform::Haptics::Played().size();
    RunSeconds(0.6);
    EXPECT_EQ(results.size(), 1u) << "declined at 3 s";
    EXPECT_TRUE(Shown("Level Failed/Main Panel"));
    EXPECT_FALSE(Shown("Level Failed/Revive Panel"));
    EXPECT_EQ(Get<Engine::Image>("Level Failed/Revive Panel/Revive Button/Video Icon").Color(),
              (Engine::Color{0.5f, 0.5f, 0.5f, 1}));
    ASSERT_EQ(Platform::Haptics::Played().size(), haptics + 1) << "the timer's decline is felt";
    EXPECT_EQ(Platform::Haptics::Played().back(), "LightImpact");
    EXPECT_EQ(RewardText(), "+10");
}

// The button is pressed at 2 s, and 3 s more pass under the video, so a timer that kept running
// would have declined at 3 s. Another 4 s after the revive show that it does not fire late either.
// No report is sent and no money is paid until the second failure, whose report carries the one
// revive as its continue count.
TEST_F(LevelFailedScreenTest, ARevivePlaysOnAndTheNextFailureGoesStraightToRestartWithoutAnInterstitial) {
    AdvertisingManager::SetRewardedAdAvailable(true);
    int revives = 0;
    GameManager::ReviveAction += [&] { ++revives; };
    Fail(4, 1);
    RunSeconds(2);
    // Taken while the offer is still open, so a consolation paid by mistake on the way through the
    // video would show in the later comparison.
    const float before = GameCurrencyManager::CurrencyAmount();
    Press("Level Failed/Revive Panel/Revive Button");
    EXPECT_EQ(AdvertisingManager::RewardedAdPlacement(), "revive");
    RunSeconds(3);  // the game is frozen under the video; the offer's timer must not decline
    EXPECT_TRUE(results.empty());
    AdvertisingManager::FinishRewardedAd(true);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Game);
    EXPECT_TRUE(Shown("HUD"));
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(GameDataManager::ReviveCount(), 1);
    RunSeconds(4);
    EXPECT_TRUE(results.empty()) << "a revived level is not lost";
    EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), before);

    GameStateManager::SetCurrentState(GameState::LevelFailed);
    EXPECT_TRUE(Shown("Level Failed/Main Panel")) << "one revive per level";
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].continueCount, 1);
    // Restart is checked by the scene being built once more with the level number unchanged. The
    // interstitial placement stays empty because a rewarded video was watched in this level.
    const int builds = sceneBuilds;
    Press("Level Failed/Main Panel/Restart Button");
    loop.Frame();
    EXPECT_EQ(AdvertisingManager::InterstitialPlacement(), "");
    EXPECT_EQ(sceneBuilds, builds + 1);
    EXPECT_EQ(GameDataManager::CurrentLevel(), 2) << "the same level again";
}

// Three things can decline here: the refused video, a late click and the 3 s timer, which the 4 s
// run would reach. The first one closes the offer, and the others must not report or pay again.
// Two kills pay 2 * 10 = 20 once.
TEST_F(LevelFailedScreenTest, AVideoNotWatchedCountsAsDecliningOnce) {
    AdvertisingManager::SetRewardedAdAvailable(true);
    Fail(4, 2);
    const float before = GameCurrencyManager::CurrencyAmount();
    Press("Level Failed/Revive Panel/Revive Button");
    AdvertisingManager::FinishRewardedAd(false);
    EXPECT_TRUE(Shown("Level Failed/Main Panel"));
    // Called on the screen itself, since the button belongs to the revive panel, which has already
    // given way to the main panel.
    Screen().OnNoThanksButtonClick();  // a stray decline after the video's
    RunSeconds(4);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(GameCurrencyManager::CurrencyAmount() - before, 20) << "the consolation is paid once";
    Press("Level Failed/Main Panel/Restart Button");
    // No video was watched to the end, so unlike after a revive, restart asks for an interstitial.
    EXPECT_EQ(AdvertisingManager::InterstitialPlacement(), "level_failed");
}

// The payment and the cleared record go into one transaction, so a stop in between cannot keep one
// without the other. The listener covers just the state change: writes made while loading and
// killing do not count.
TEST_F(LevelFailedScreenTest, TheLossPaysInTheSameWriteThatClearsTheProgressRecord) {
    std::vector<std::vector<std::string>> writes;
    // Played step by step and not through Fail, so that the hook and the listener can be set
    // between the last kill and the loss. No video is made available, so the loss is settled at
    // once instead of waiting behind the offer.
    LoadLevel(2, 5);
    Press("Main Menu/Main Screen/Play Button");
    Kill(3);
    // Stands in for the analytics, which clear their progress record when a level ends.
    GameDataHooks::SaveCurrentGamePlayProgress +=
        [](bool) { SaveManager::Save<bool>("CurrentGamePlayProgress", false); };
    SaveManager::SetWriteListener([&](const std::vector<std::string>& keys) { writes.push_back(keys); });
    GameStateManager::SetCurrentState(GameState::LevelFailed);
    SaveManager::SetWriteListener(nullptr);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_THAT(writes[0], ::testing::IsSupersetOf({"TV_CA", "CurrentGamePlayProgress"}));
}

}  // namespace
}  // namespace Vantle::Testing
