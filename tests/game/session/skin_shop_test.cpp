// The skin inventory on its own: the lists and prices built from the skins' flags, what an unlock
// changes and saves, and the two notifications.
#include "game/session/skin_shop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/save/save_manager.h"
#include "game/session/save_keys.h"
#include "tests/framework/core/framework_fixture.h"

namespace Vantle::Testing {
namespace {

using Scripts::Game::Data::HandsData;
using Scripts::Game::Data::HandsRarityType;
using Scripts::Game::Managers::SaveKeys;
using Scripts::Game::Managers::SkinShop;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

// Gives each test a shop with both notifications attached to counters, and keeps the skins alive
// for as long as the shop points to them.
class SkinShopTest : public FrameworkTest {
protected:
    SkinShopTest() {
        changeSkin += [this] { ++changes; };
        unlockEpicSkin += [this] { ++epicUnlocks; };
    }

    /// Skins of the given rarities, in this loading order, named "Skin 0", "Skin 1" ...
    std::vector<HandsData*> Skins(const std::vector<HandsRarityType>& rarities) {
        std::vector<HandsData*> loaded;
        for (HandsRarityType rarity : rarities) {
            // The list of owners may move its entries as it grows, but each skin stays at its own
            // address, so the pointers handed out remain valid.
            auto& skin = *owned.emplace_back(std::make_unique<HandsData>());
            skin.SetName("Skin " + std::to_string(owned.size() - 1));
            skin.handsRarityType = rarity;
            loaded.push_back(&skin);
        }
        return loaded;
    }

    // Members are destroyed in reverse order. The skins and both actions stand before the shop,
    // which holds pointers to them, so they outlive it.
    std::vector<std::unique_ptr<HandsData>> owned;
    int changes = 0;
    int epicUnlocks = 0;
    SkinShop::Action changeSkin;
    SkinShop::Action unlockEpicSkin;
    SkinShop shop{&changeSkin, &unlockEpicSkin};
};

constexpr auto Common = HandsRarityType::Common;
constexpr auto Rare = HandsRarityType::Rare;
constexpr auto Epic = HandsRarityType::Epic;

TEST_F(SkinShopTest, BuildingSortsByRarityOwnsTheFirstSkinAndPricesFromTheOwnedCount) {
    // Loaded as Skin 0 epic, Skin 1 rare, Skin 2 and Skin 3 common. Sorted by rarity this becomes
    // 2, 3, 1, 0, and the two common skins keep their loading order.
    shop.Build(Skins({Epic, Rare, Common, Common}));
    ASSERT_EQ(shop.hands.size(), 4u);
    EXPECT_EQ(shop.hands[0]->Name(), "Skin 2") << "stable within a rarity";
    EXPECT_EQ(shop.hands[1]->Name(), "Skin 3");
    EXPECT_EQ(shop.hands[3]->Name(), "Skin 0");
    EXPECT_TRUE(shop.hands[0]->Unlocked());
    EXPECT_TRUE(SaveManager::Load<bool>(shop.hands[0]->UnlockedKey(), false));
    // The lists hold positions in the sorted hands, not loading numbers. Position 0 is owned, so
    // the only locked common skin is at 1.
    EXPECT_EQ(shop.lockedCommonSkins, std::vector<int>{1});
    EXPECT_EQ(shop.lockedRareSkins, std::vector<int>{2});
    EXPECT_EQ(shop.openedAndLockedEpicSkins, std::vector<int>{3});
    EXPECT_EQ(shop.PriceForCommonSkin(), 100);
    EXPECT_EQ(shop.PriceForRareSkin(), 200);
    // The limit is the cheapest locked skin, here the common one at 100, and having exactly the
    // price is enough.
    EXPECT_FALSE(shop.CanAffordLockedSkin(99));
    EXPECT_TRUE(shop.CanAffordLockedSkin(100));
}

TEST_F(SkinShopTest, UnlockingSelectsAndSavesAndOnlyCommonOrRareSkinsRaiseThePrices) {
    // Already in order of rarity, so the positions used below are the same as the loading order.
    shop.Build(Skins({Common, Common, Rare, Epic}));
    shop.UnlockSkin(3);
    EXPECT_EQ(epicUnlocks, 1);
    EXPECT_EQ(shop.PriceForCommonSkin(), 100) << "an epic skin is won, not bought";
    EXPECT_TRUE(shop.openedAndLockedEpicSkins.empty());
    shop.UnlockSkin(1);
    // Two skins now count towards the price, the first one and this, so it rises from 100 to 200.
    // The epic skin is left out.
    EXPECT_EQ(shop.PriceForCommonSkin(), 200);
    EXPECT_EQ(shop.currentSkinIndex, 1);
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::CurrentSkinIndex, -1), 1);
    // Each of the two unlocks also selected its skin, and the epic one raised this notification
    // besides its own.
    EXPECT_EQ(changes, 2);
    // The rare skin at position 2 is still locked.
    EXPECT_FALSE(shop.allSkinsOpened);
    shop.UnlockSkin(2);
    EXPECT_TRUE(shop.allSkinsOpened);
    EXPECT_TRUE(SaveManager::Load<bool>(SaveKeys::AllSkinsOpened, false));
    // An owned skin is only selected again: counting it twice would raise every later price.
    shop.UnlockSkin(1);
    // Three counted skins make 300, and the repeated unlock leaves it there. It still selects,
    // which brings the changes to four.
    EXPECT_EQ(shop.PriceForCommonSkin(), 300);
    EXPECT_EQ(changes, 4);
}

TEST_F(SkinShopTest, SkinsNotOwnedOrNotLoadedAreRefusedAndTheSelectionStays) {
    shop.Build(Skins({Common, Common}));
    // Position 1 exists but is locked, 2 is just past the end and -1 lies before the start.
    for (int index : {1, 2, -1}) shop.ChangeSkin(index);
    shop.UnlockSkin(5);
    EXPECT_EQ(shop.currentSkinIndex, 0);
    EXPECT_EQ(changes, 0);
    // A saved selection of a skin not owned is repaired to the first skin.
    shop.currentSkinIndex = 1;
    shop.CheckSelection();
    EXPECT_EQ(shop.currentSkinIndex, 0);
}

TEST_F(SkinShopTest, UnlockingEverySkinUpdatesTheListsAtOnce) {
    shop.Build(Skins({Common, Rare, Epic}));
    shop.UnlockAllSkins();
    EXPECT_TRUE(shop.lockedCommonSkins.empty() && shop.lockedRareSkins.empty());
    EXPECT_TRUE(shop.openedAndLockedEpicSkins.empty());
    // The common and the rare skin count and the epic one does not, so the price is 200 and not
    // 300.
    EXPECT_EQ(shop.PriceForCommonSkin(), 200);
    EXPECT_TRUE(shop.allSkinsOpened);
}

TEST_F(SkinShopTest, ShopVisitsAreCountedAndResetAndANegativeSavedCountReadsAsZero) {
    shop.OpenShop();
    shop.OpenShop();
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::OpenShopCounter, 0), 2);
    shop.ResetOpenShopCounter();
    // The default of -1 shows that the reset stored a 0 and did not just remove the key.
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::OpenShopCounter, -1), 0);
    SaveManager::Save<int>(SaveKeys::OpenShopCounter, -4);
    // A shop with no actions attached, which is enough for reading the save.
    SkinShop loaded;
    loaded.LoadSaved();
    EXPECT_EQ(loaded.openShopCounter, 0);
}

}  // namespace
}  // namespace Vantle::Testing
