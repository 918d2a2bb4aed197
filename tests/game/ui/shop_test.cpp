// The shop: buying random skins at rising prices, the randomizer highlight, the video routes and
// the epic selection.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/core/currency/game_currency_manager.h"
#include "framework/core/save/save_manager.h"
#include "framework/services/advertising/advertising_manager.h"
#include "game/preview/preview_skin_for_shop.h"
#include "game/session/game_data_hooks.h"
#include "game/session/game_data_manager.h"
#include "game/ui/shop_manager.h"
#include "game/ui/skin_preview.h"
#include "tests/game/ui/screens_fixture.h"

namespace Vantle::Testing {
namespace {

using Scripts::Game::Data::HandsRarityType;
using Scripts::Game::Managers::GameDataHooks;
using Scripts::Game::Managers::GameDataManager;
using Scripts::Game::Managers::SkinUnlockInfo;
using Scripts::UI::ShopManager;
using Tolvar::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
using Tolvar::Scripts::Systems::GameCurrencySystem::GameCurrencyManager;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

// Tests join the names of pages, tabs and tiles to this path, which starts below the interface
// root.
constexpr const char* Shop = "Main Menu/Shop";

// Visits the shop as a player does, through the menu's button and the shop's own return button.
// Purchases are then checked on both sides: in the elements on screen and in the stored game data.
class ShopTest : public ScreensTest {
protected:
    void OpenShop() {
        // The commas keep all three steps under the condition. The level is loaded on the first
        // visit only, so later visits in the same test reuse the scene and the visit count builds
        // up.
        if (!loaded) LoadLevel(1, 2), RunSeconds(0.6), loaded = true;
        Press("Main Menu/Main Screen/Shop Button");
        RunSeconds(0.1);  // the purchase buttons come on the next frame
    }
    void Leave() { Press(std::string(Shop) + "/Return Button"); }
    ShopManager& Manager() const { return Get<ShopManager>(Shop); }
    bool ShownIn(const std::string& path) const { return Shown(std::string(Shop) + "/" + path); }
    // Counts saved flags, with a missing one read as locked. The skin owned from the start is
    // included, which is why a single purchase brings the count to 2.
    int UnlockedCount() const {
        int n = 0;
        for (const auto* skin : GameDataManager::Hands())
            n += SaveManager::Load<bool>(skin->UnlockedKey(), false);
        return n;
    }
    /// Skin indexes whose tile is highlighted now.
    std::vector<int> Highlighted() const {
        // Tile names count from one, so index 0 is looked up as "Skin 1". The rarity is tested
        // first because skins of other rarities have their tiles on other pages, and Shown throws
        // for a path that does not exist.
        std::vector<int> out;
        for (int i = 0; i < static_cast<int>(GameDataManager::Hands().size()); ++i)
            if (GameDataManager::Hands()[i]->handsRarityType == HandsRarityType::Common &&
                Shown(std::string(Shop) + "/Common Skins/Grid/Skin " + std::to_string(i + 1) + "/Outline"))
                out.push_back(i);
        return out;
    }
    bool loaded = false;
};

TEST_F(ShopTest, BuyingARandomCommonSkinPaysItsPriceAndRaisesTheNextOnes) {
    // Enough for one skin at 100 but not for a second: the 20 left over is what switches the
    // button to its inactive form later.
    GameCurrencyManager::SetCurrencyAmount(120);
    std::vector<SkinUnlockInfo> events;
    GameDataHooks::SkinUnlockEvent += [&](const SkinUnlockInfo& e) { events.push_back(e); };
    OpenShop();
    // -1 is no skin index, so it shows if no update arrives. Subscribing after the shop is open
    // leaves out updates sent while it opens.
    int previewed = -1;
    Scripts::Game::Preview::PreviewSkinForShop::UpdateSkinPreviewAction += [&](int i) { previewed = i; };
    EXPECT_EQ(Get<Engine::Text>(std::string(Shop) + "/Common Skins/Buy Common/Price").String(), "100");
    EXPECT_EQ(Get<Engine::Text>(std::string(Shop) + "/Rare Skins/Buy Rare Inactive/Price").String(), "200");
    Press(std::string(Shop) + "/Common Skins/Buy Common");
    EXPECT_FLOAT_EQ(GameCurrencyManager::CurrencyAmount(), 20);
    EXPECT_EQ(UnlockedCount(), 2);
    // One common purchase raises both prices, the common one from 100 to 200 and the rare one from
    // 200 to 400.
    EXPECT_EQ(GameDataManager::GetPriceForCommonSkin(), 200);
    EXPECT_EQ(GameDataManager::GetPriceForRareSkin(), 400);
    const int won = GameDataManager::CurrentSkinIndex();
    EXPECT_NE(won, 0) << "the skin won is equipped at once";
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].unlockType, "random_currency");
    EXPECT_EQ(events[0].rarity, "common");
    EXPECT_EQ(events[0].skinType, "gloves");
    EXPECT_EQ(events[0].skinName, "skin_" + std::to_string(won + 1));
    // One second outlasts the randomizer, which needs 0.45 s for three locked skins, so the
    // buttons have been refreshed by the time they are read.
    RunSeconds(1);
    EXPECT_TRUE(ShownIn("Common Skins/Buy Common Inactive")) << "20 is short of the new price";
    EXPECT_FALSE(ShownIn("Common Skins/Buy Common"));
    EXPECT_EQ(Get<Engine::Text>(std::string(Shop) + "/Common Skins/Buy Common Inactive/Price").String(),
              "200");
    EXPECT_EQ(previewed, won) << "the model preview shows the skin won";
}

TEST_F(ShopTest, ASkinAndItsPriceAreOneWrite) {
    // A kill between the two writes kept the money and lost the skin, or the other way round.
    GameCurrencyManager::SetCurrencyAmount(120);
    OpenShop();
    std::vector<std::vector<std::string>> writes;
    // Set after the money is granted and the shop is open, so only writes from the purchase
    // onwards are collected, each as its list of keys.
    SaveManager::SetWriteListener([&](const std::vector<std::string>& keys) { writes.push_back(keys); });
    Press(std::string(Shop) + "/Common Skins/Buy Common");
    // The listener refers to a local vector, so it is removed before that vector goes out of
    // scope.
    SaveManager::SetWriteListener(nullptr);
    std::vector<std::vector<std::string>> withMoney;
    for (const auto& keys : writes)
        if (std::find(keys.begin(), keys.end(), "TV_CA") != keys.end()) withMoney.push_back(keys);
    // Exactly one write may carry the money, and the same write must carry the unlock flag. Two
    // separate writes would fail either here or at the last check.
    ASSERT_EQ(withMoney.size(), 1u);
    // The skin won is equipped at once, so the current index leads to the key of the skin just
    // bought.
    const std::string unlocked = GameDataManager::Hands()[GameDataManager::CurrentSkinIndex()]->UnlockedKey();
    EXPECT_NE(std::find(withMoney[0].begin(), withMoney[0].end(), unlocked), withMoney[0].end());
}

TEST_F(ShopTest, TheRandomizerVisitsEachLockedTileOnceAndStopsOnTheSkinWon) {
    GameCurrencyManager::SetCurrencyAmount(1000);
    OpenShop();
    // Copied before the press, because the purchase unlocks the winner immediately and it would
    // then be absent from the list.
    const std::vector<int> locked = GameDataManager::LockedCommonSkins();
    ASSERT_EQ(locked.size(), 3u);
    Press(std::string(Shop) + "/Common Skins/Buy Common");
    // The winner is settled when the button is pressed. The highlights that follow only lead up to
    // it.
    const int won = GameDataManager::CurrentSkinIndex();
    // Highlights after 0.1, 0.15 and 0.2 s: at 0.1, 0.25 and 0.45 s from the press.
    std::vector<int> seen;
    // Advances one frame at a time for a second, so that no highlight falls between two samples. A
    // tile is noted only when it differs from the last one, since each highlight lasts for several
    // frames.
    for (int frame = 0; frame < 60; ++frame) {
        RunSeconds(1.0 / 60);
        for (int i : Highlighted())
            if (seen.empty() || seen.back() != i) seen.push_back(i);
        // Frame 20 is the 21st step, about 0.35 s in, which is still before the end at 0.45 s.
        if (frame == 20) {
            EXPECT_TRUE(Manager().IsRandomizing());
        }
    }
    // Each step lasts 0.05 s longer than the one before: 0.1 + 0.15 + 0.2 = 0.45, and a fourth
    // step of 0.25 makes 0.7.
    EXPECT_DOUBLE_EQ(ShopManager::RandomizerSeconds(3), 0.45);
    EXPECT_DOUBLE_EQ(ShopManager::RandomizerSeconds(4), 0.7);
    // The last highlight, on the skin won, lasts only until the refresh in the same frame.
    ASSERT_EQ(seen.size(), 2u);
    // Adding the winner by hand brings the list to three, the length of `locked`, which this form
    // of is_permutation relies on. The match then proves that the two tiles seen were different
    // and that neither was the winner.
    seen.push_back(won);
    EXPECT_TRUE(std::is_permutation(seen.begin(), seen.end(), locked.begin()));
    EXPECT_FALSE(Manager().IsRandomizing());
    EXPECT_TRUE(Highlighted().empty()) << "the refresh at the end clears the highlight";
}

TEST_F(ShopTest, TheFourthVisitOffersVideosAndLeavingItResetsTheCount) {
    // A video is ready from the start, so the first three visits show the purchase button because
    // of the visit count and not for want of a video.
    AdvertisingManager::SetRewardedAdAvailable(true);
    GameCurrencyManager::SetCurrencyAmount(1000);
    for (int visit = 1; visit <= 3; ++visit) {
        OpenShop();
        EXPECT_TRUE(ShownIn("Common Skins/Buy Common")) << "visit " << visit;
        EXPECT_FALSE(ShownIn("Common Skins/Video Common")) << "visit " << visit;
        Leave();
    }
    OpenShop();
    EXPECT_TRUE(ShownIn("Common Skins/Video Common"));
    EXPECT_FALSE(ShownIn("Common Skins/Buy Common"));
    Leave();
    // Leaving is enough to use up the offer, even though no video was watched. The next visit
    // counts as the first again and shows the price.
    EXPECT_EQ(GameDataManager::OpenShopCounter(), 0);
    OpenShop();
    EXPECT_TRUE(ShownIn("Common Skins/Buy Common"));
}

TEST_F(ShopTest, AVideoSkinIsFreeOnlyWhenTheVideoIsWatchedToTheEnd) {
    AdvertisingManager::SetRewardedAdAvailable(true);
    // Three full visits bring the count to the point where the next opening offers videos.
    for (int visit = 0; visit < 3; ++visit) OpenShop(), Leave();
    OpenShop();
    Press(std::string(Shop) + "/Rare Tab");
    RunSeconds(0.1);
    Press(std::string(Shop) + "/Rare Skins/Video Rare");
    AdvertisingManager::FinishRewardedAd(false);
    RunSeconds(0.1);
    EXPECT_EQ(GameDataManager::LockedRareSkins().size(), 2u) << "a cancelled video unlocks nothing";
    // A cancelled video also keeps the count at 4, so the offer stays and the same button can be
    // pressed again without leaving the shop.
    EXPECT_EQ(GameDataManager::OpenShopCounter(), 4);
    AdvertisingManager::SetRewardedAdAvailable(true);  // the next video has loaded
    RunSeconds(0.1);
    Press(std::string(Shop) + "/Rare Skins/Video Rare");
    AdvertisingManager::FinishRewardedAd(true);
    RunSeconds(0.1);
    EXPECT_EQ(GameDataManager::LockedRareSkins().size(), 1u);
    // Unlike the cancelled attempt, a finished video uses up the offer while the shop is still
    // open.
    EXPECT_EQ(GameDataManager::OpenShopCounter(), 0);
    EXPECT_FLOAT_EQ(GameCurrencyManager::CurrencyAmount(), 0) << "the video route costs nothing";
    // The skin cost no money, yet it raises the common price from 100 to 200 just as a purchase
    // does.
    EXPECT_EQ(GameDataManager::GetPriceForCommonSkin(), 200);
}

TEST_F(ShopTest, AnEpicTileSelectsAndDeselectsAndAVideoUnlocksItWithoutTouchingPrices) {
    AdvertisingManager::SetRewardedAdAvailable(true);
    OpenShop();
    Press(std::string(Shop) + "/Epic Tab");
    RunSeconds(0.1);
    // Takes the first epic skin that is on offer and still locked, so the list must not be empty.
    // The index runs over all skins, and the tile name is that index plus one.
    const int epic = GameDataManager::OpenedAndLockedEpicSkins().front();
    const std::string tile = std::string(Shop) + "/Epic Skins/Grid/Skin " + std::to_string(epic + 1);
    EXPECT_TRUE(ShownIn("Epic Skins/Watch Text"));
    Press(tile);
    RunSeconds(0.1);
    EXPECT_EQ(ShopManager::CurrentSelectedOpenedEpicSkinIndex(), epic);
    EXPECT_TRUE(Shown(tile + "/Outline"));
    EXPECT_TRUE(ShownIn("Epic Skins/Unlock Epic"));
    // A second press on the same tile takes the selection back. -1 stands for no selection, and
    // the unlock button disappears with it.
    Press(tile);
    RunSeconds(0.1);
    EXPECT_EQ(ShopManager::CurrentSelectedOpenedEpicSkinIndex(), -1);
    EXPECT_FALSE(ShownIn("Epic Skins/Unlock Epic"));
    // Selected once more because the unlock button is shown only while a tile is selected.
    Press(tile);
    RunSeconds(0.1);
    Press(std::string(Shop) + "/Epic Skins/Unlock Epic");
    AdvertisingManager::FinishRewardedAd(true);
    RunSeconds(0.1);
    EXPECT_TRUE(GameDataManager::Hands()[epic]->Unlocked());
    // The unlocked epic skin is equipped at once, like one won at random.
    EXPECT_EQ(GameDataManager::CurrentSkinIndex(), epic);
    EXPECT_EQ(GameDataManager::GetPriceForCommonSkin(), 100) << "epic skins leave the prices";
    // The equipped tile does nothing more than its sound.
    Press(tile);
    EXPECT_EQ(GameDataManager::CurrentSkinIndex(), epic);
    // Once the skin is owned, its tile no longer toggles a selection as it did while locked.
    EXPECT_EQ(ShopManager::CurrentSelectedOpenedEpicSkinIndex(), -1);
}

}  // namespace
}  // namespace Vantle::Testing
