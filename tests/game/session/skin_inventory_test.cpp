/*
 * Tests the two kinds of skin the session keeps: hand skins, which are bought or unlocked and then
 * selected, and special enemy and rope skins, which are offered on certain levels. The hand skin
 * tests run on six small skins with known rarities, so indices and prices can be worked out by
 * hand; the special skin tests use the real content. Saved values are written before the launch,
 * because the session takes its state from them there. Many tests relaunch to tell what is saved
 * from what is only held in memory.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/reflection/content_error.h"
#include "framework/core/currency/game_currency_manager.h"
#include "framework/core/pubsub/pub_sub_manager.h"
#include "framework/core/save/save_manager.h"
#include "game/session/debug_events.h"
#include "game/session/game_data_hooks.h"
#include "game/session/game_data_manager.h"
#include "game/session/location_data.h"
#include "game/session/save_keys.h"
#include "tests/game/session/session_fixture.h"

namespace {

using Tolvar::Scripts::Systems::GameCurrencySystem::GameCurrencyManager;
using Tolvar::Scripts::Systems::PubSubSystem::PubSubManager;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;
using Vantle::Scripts::Game::Managers::SaveKeys;
using namespace Vantle::Scripts::Game;
using Data::EnemyType;
using Managers::GameDataHooks;
using Managers::GameDataManager;

using IndexList = std::vector<int>;

/// Skins whose file order differs from their rarity order: sorted, they are
/// B (0), D (1) common, C (2), F (3) rare, A (4), E (5) epic.
class SkinInventoryTest : public Vantle::Testing::SessionTest {
protected:
    SkinInventoryTest() {
        // The real "Hands" folder is removed so that these six are the only skins, and indices 0
        // to 5 stay fixed whatever the content holds.
        UseContent({{"Hands/A", HandsSkin("Epic")},
                    {"Hands/B", HandsSkin("Common")},
                    {"Hands/C", HandsSkin("Rare")},
                    {"Hands/D", HandsSkin("Common")},
                    {"Hands/E", HandsSkin("Epic")},
                    {"Hands/F", HandsSkin("Rare")}},
                   {"Hands"});
    }
    // Joins the one-letter names in inventory order, so a single string comparison checks the
    // whole sort.
    static std::string Names() {
        std::string names;
        for (const auto* skin : GameDataManager::Hands()) names += skin->Name();
        return names;
    }
};

TEST_F(SkinInventoryTest, SkinsAreSortedByRarityKeepingFileOrderAndIndexedByState) {
    Launch();
    // The sort has to be stable: B stays ahead of D, C ahead of F and A ahead of E, as in the file
    // order. The index lists and the saved skin index refer to positions in this order.
    EXPECT_EQ(Names(), "BDCFAE");
    // Only D is listed, because the launch has already unlocked B, the first skin, and saved that.
    // This free skin does not raise the price, which still starts at 100.
    EXPECT_EQ(GameDataManager::LockedCommonSkins(), (IndexList{1}));
    EXPECT_EQ(GameDataManager::LockedRareSkins(), (IndexList{2, 3}));
    // With nothing saved about them, both epics count as opened but still locked, so the list of
    // epics not yet opened is empty.
    EXPECT_EQ(GameDataManager::OpenedAndLockedEpicSkins(), (IndexList{4, 5}));
    EXPECT_TRUE(GameDataManager::NotOpenedEpicSkins().empty());
    EXPECT_EQ(GameDataManager::GetPriceForCommonSkin(), 100);
    EXPECT_EQ(GameDataManager::GetPriceForRareSkin(), 200);
    EXPECT_TRUE(SaveManager::Load<bool>("UnlockedB", false));
}

TEST_F(SkinInventoryTest, BuyingEveryCommonAndRareSkinOpensAllForGoodWhileEpicsLeavePricesAlone) {
    Launch();
    int changes = 0, epics = 0;
    GameDataManager::ChangeSkinAction += [&] { ++changes; };
    GameDataManager::UnlockEpicSkinAction += [&] { ++epics; };

    // An epic leaves the price at 100 but is selected at once, and it is the only unlock here that
    // raises `UnlockEpicSkinAction`.
    GameDataManager::UnlockSkin(4);  // an epic skin
    EXPECT_EQ(GameDataManager::GetPriceForCommonSkin(), 100);
    EXPECT_EQ(GameDataManager::OpenedAndLockedEpicSkins(), (IndexList{5}));
    EXPECT_EQ(epics, 1);
    EXPECT_EQ(GameDataManager::CurrentSkinIndex(), 4);

    // One purchase among the common and rare skins raises both prices, whichever rarity was
    // bought: 100 to 200 and 200 to 400.
    GameDataManager::UnlockSkin(2);
    EXPECT_EQ(GameDataManager::GetPriceForCommonSkin(), 200);
    EXPECT_EQ(GameDataManager::GetPriceForRareSkin(), 400);
    GameDataManager::UnlockSkin(1);
    // Skin 3 is still locked here. Once it is bought the answer turns true although epic 5 stays
    // locked, so epics do not count towards it.
    EXPECT_FALSE(GameDataManager::AllSkinsOpened());
    GameDataManager::UnlockSkin(3);
    EXPECT_TRUE(GameDataManager::AllSkinsOpened());
    // Three skins bought beyond the free one give 400, which is 100 for the start and 100 for each
    // purchase; the epic adds nothing.
    EXPECT_EQ(GameDataManager::GetPriceForCommonSkin(), 400);
    EXPECT_EQ(GameDataManager::CurrentSkinIndex(), 3);
    // One change for each of the four unlocks, since unlocking a skin also selects it.
    EXPECT_EQ(changes, 4);
    EXPECT_TRUE(GameDataManager::LockedCommonSkins().empty() && GameDataManager::LockedRareSkins().empty());

    // The prices, the lists and the selection must come back from the save, as the relaunch
    // forgets what the managers held.
    Relaunch();
    EXPECT_TRUE(GameDataManager::AllSkinsOpened());
    EXPECT_EQ(GameDataManager::CurrentSkinIndex(), 3);
    EXPECT_EQ(GameDataManager::GetPriceForCommonSkin(), 400);
    EXPECT_EQ(GameDataManager::OpenedAndLockedEpicSkins(), (IndexList{5}));
}

TEST_F(SkinInventoryTest, OwnedSkinsAreNotCountedTwiceAndOnlyOwnedSkinsCanBeSelected) {
    Launch();
    GameDataManager::UnlockSkin(1);
    // Selecting the free skin first makes the second unlock visible: the selection moves from 0
    // back to 1 while the price stays at 200 instead of rising to 300.
    GameDataManager::ChangeSkin(0);
    GameDataManager::UnlockSkin(1);  // already owned: only selected
    EXPECT_EQ(GameDataManager::GetPriceForCommonSkin(), 200);
    EXPECT_EQ(GameDataManager::CurrentSkinIndex(), 1);

    int changes = 0;
    GameDataManager::ChangeSkinAction += [&] { ++changes; };
    // Skin 2 exists but is locked, -1 lies before the first skin and 6 is one past the last of the
    // six. Each must leave the selection alone and raise no event.
    for (int refused : {2, -1, 6}) GameDataManager::ChangeSkin(refused);
    GameDataManager::UnlockSkin(17);
    EXPECT_EQ(GameDataManager::CurrentSkinIndex(), 1);
    EXPECT_EQ(changes, 0);
    // The default of -1 would show up if the index had not been saved, so this also proves that a
    // refusal does not overwrite it.
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::CurrentSkinIndex, -1), 1);
}

TEST_F(SkinInventoryTest, AnEpicSavedAsNotOpenedWaitsInItsOwnList) {
    // The keys are a prefix plus the skin's name. E sits at index 5 and F at index 3 after
    // sorting, so E moves to the list of epics not opened and F leaves the locked rare skins.
    SaveManager::Save<bool>("OpenedE", false);
    SaveManager::Save<bool>("UnlockedF", true);
    Launch();
    EXPECT_EQ(GameDataManager::OpenedAndLockedEpicSkins(), (IndexList{4}));
    EXPECT_EQ(GameDataManager::NotOpenedEpicSkins(), (IndexList{5}));
    EXPECT_EQ(GameDataManager::LockedRareSkins(), (IndexList{2}));
    // F was unlocked only through the save, yet it raises the price like a purchase: the price
    // follows from the unlocked skins.
    EXPECT_EQ(GameDataManager::GetPriceForCommonSkin(), 200);
}

TEST_F(SkinInventoryTest, UnlockAllSkinsFromTheConsoleUpdatesTheShopAtOnce) {
    Launch();
    // The checks follow directly, without a frame in between, so the event must be handled before
    // `Publish` returns.
    PubSubManager::Publish(UnlockAllSkinsEvent{});
    for (const auto* skin : GameDataManager::Hands()) EXPECT_TRUE(skin->Unlocked()) << skin->Name();
    EXPECT_TRUE(GameDataManager::LockedCommonSkins().empty());
    EXPECT_TRUE(GameDataManager::LockedRareSkins().empty());
    EXPECT_TRUE(GameDataManager::OpenedAndLockedEpicSkins().empty());
    EXPECT_TRUE(GameDataManager::AllSkinsOpened());
    // D, C and F are the three skins gained beyond the free one, hence 400 again; the two epics
    // unlocked with them do not count.
    EXPECT_EQ(GameDataManager::GetPriceForCommonSkin(), 400);
    // Unlocking everything does not select anything: the free skin stays current, unlike after
    // `UnlockSkin`.
    EXPECT_EQ(GameDataManager::CurrentSkinIndex(), 0);
    Relaunch();
    EXPECT_TRUE(GameDataManager::AllSkinsOpened());
    EXPECT_TRUE(GameDataManager::OpenedAndLockedEpicSkins().empty());
}

TEST_F(SkinInventoryTest, TheShopBadgeShowsWhenALockedSkinIsAffordable) {
    Launch();
    struct Case {
        float money;
        bool badge;
    };
    // The cheapest locked skin is the common one at 100, and having exactly the price is enough.
    for (const auto& c : std::vector<Case>{{99, false}, {100, true}}) {
        GameCurrencyManager::SetCurrencyAmount(c.money);
        EXPECT_EQ(GameDataManager::CheckNotificationForShop(), c.badge) << c.money;
    }
    // The badge must follow the skins still for sale. With D owned, 100 no longer helps, and the
    // threshold becomes the rare price, 200 doubled by one purchase.
    GameDataManager::UnlockSkin(1);  // no common left; the rare skins now cost 400
    GameCurrencyManager::SetCurrencyAmount(399);
    EXPECT_FALSE(GameDataManager::CheckNotificationForShop());
    GameCurrencyManager::SetCurrencyAmount(400);
    EXPECT_TRUE(GameDataManager::CheckNotificationForShop());
}

class SpecialSkinTest : public Vantle::Testing::SessionTest {
protected:
    /// The main menu's play action: the enemy offer is asked first, the rope offer only without it.
    static std::string PressPlay() {
        // A check that succeeds also moves its target level on, so it is not a pure query.
        // Returning here leaves the rope check uncalled for this press.
        if (GameDataManager::CheckLevelForSpecialEnemySkin()) return "enemy";
        if (GameDataManager::CheckLevelForSpecialRopeSkin()) return "rope";
        return "";
    }
};

TEST_F(SpecialSkinTest, OffersFallOnLevelsEndingInFiveAndSevenAndADeclinedOneReturnsTenLevelsLater) {
    Launch();
    std::vector<std::string> offers;
    for (int level = 1; level <= 40; ++level) {
        // Pressing play twice on one level (a retry) offers nothing new.
        std::string first = PressPlay(), again = PressPlay();
        // The first press has already moved the target ten levels on, for example from 5 to 15, so
        // the second finds no offer on the same level.
        EXPECT_EQ(again, "");
        if (!first.empty()) offers.push_back(first + " " + std::to_string(level));
        GameDataManager::LevelComplete();
    }
    EXPECT_EQ(offers, (std::vector<std::string>{"enemy 5", "rope 7", "enemy 15", "rope 17", "enemy 25",
                                                "rope 27", "enemy 35", "rope 37"}));
}

TEST_F(SpecialSkinTest, AtTheTargetLevelTheOfferMovesTheTargetOnEvenIfDeclined) {
    // Sets up a player standing on the target level with no special skin active, which is what -1
    // stands for.
    SaveManager::Save<int>(SaveKeys::CurrentLevel, 15);
    SaveManager::Save<int>(SaveKeys::CurrentSpecialEnemySkinIndex, -1);
    SaveManager::Save<int>(SaveKeys::TargetLevelForSpecialEnemySkin, 15);
    Launch();
    EXPECT_TRUE(GameDataManager::CheckLevelForSpecialEnemySkin());
    EXPECT_EQ(GameDataManager::TargetLevelForSpecialEnemySkin(), 25);
    // The new target must already be saved. Had it been kept in memory only, the relaunch would
    // bring back 15 and the same level would offer the skin again.
    Relaunch();
    EXPECT_EQ(GameDataManager::TargetLevelForSpecialEnemySkin(), 25);
    EXPECT_FALSE(GameDataManager::CheckLevelForSpecialEnemySkin());
}

TEST_F(SpecialSkinTest, AnActiveSkinBlocksItsOfferAndLastsUntilTheNextCompletedLevel) {
    SaveManager::Save<int>(SaveKeys::CurrentLevel, 5);
    Launch();
    ASSERT_TRUE(GameDataManager::CheckLevelForSpecialEnemySkin());
    std::vector<Managers::SkinUnlockInfo> events;
    // Subscribed after the offer and before the two activations, so the list holds what the
    // activations raise, the enemy skin first.
    GameDataHooks::SkinUnlockEvent += [&](const Managers::SkinUnlockInfo& e) { events.push_back(e); };
    GameDataManager::ActivateSpecialEnemySkin();
    GameDataManager::ActivateSpecialRopeSkin();
    EXPECT_EQ(GameDataManager::CurrentSpecialEnemySkinIndex(), 0);
    // The choice is random, so the test keeps the value and later compares it with the one
    // restored, rather than expecting a fixed index.
    const int ropeSkin = GameDataManager::CurrentSpecialRopeSkinIndex();  // one of the four, at random
    EXPECT_GE(ropeSkin, 0);
    EXPECT_LT(ropeSkin, static_cast<int>(GameDataManager::SpecialRopeSkins().size()));
    // An ASSERT, because the lines below index both entries and would read past the end if an
    // event were absent.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(
        events[0].unlockType + " " + events[0].rarity + " " + events[0].skinType + " " + events[0].skinName,
        "random_ads common enemy_body skin_1");
    EXPECT_EQ(events[1].skinType, "special_rope");

    // A failed level and a restart keep the skins; the next completed level ends them.
    GameDataManager::LevelFailed();
    Relaunch();
    EXPECT_EQ(GameDataManager::CurrentSpecialEnemySkinIndex(), 0);
    EXPECT_EQ(GameDataManager::CurrentSpecialRopeSkinIndex(), ropeSkin);
    GameDataManager::LevelComplete();
    EXPECT_EQ(GameDataManager::CurrentSpecialEnemySkinIndex(), -1);
    EXPECT_EQ(GameDataManager::CurrentSpecialRopeSkinIndex(), -1);
}

TEST_F(SpecialSkinTest, ATargetThePlayerIsAlreadyPastMovesToTheNextOfferLevel) {
    struct Case {
        int level;
        std::optional<int> savedTarget;  // none: the first run with special skins
        int target;
    };
    // The target is the next level ending in 5 above the current one. With level 26 and a saved 5,
    // the steps 15 and 25 are not enough, so it lands on 35.
    const std::vector<Case> cases = {
        {23, std::nullopt, 25},  // first run mid-way through the tens
        {26, std::nullopt, 35},  // past this ten's offer already
        {26, 5, 35},             // a level jump left the target behind
        {25, 25, 35},            // on target: offered, then moved on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Each case starts from an empty save, or the target written by the case before would
        // stand in for "no saved target".
        SaveManager::DeleteAll();
        SaveManager::Save<int>(SaveKeys::CurrentLevel, c.level);
        if (c.savedTarget) {
            SaveManager::Save<int>(SaveKeys::CurrentSpecialEnemySkinIndex, -1);
            SaveManager::Save<int>(SaveKeys::TargetLevelForSpecialEnemySkin, *c.savedTarget);
        }
        // The relaunch makes the session read the values just written; the check after it may then
        // move the target.
        Relaunch();
        GameDataManager::CheckLevelForSpecialEnemySkin();
        EXPECT_EQ(GameDataManager::TargetLevelForSpecialEnemySkin(), c.target);
        // The target is compared in the save as well as in memory, since a value changed only in
        // memory would be lost at the next start.
        EXPECT_EQ(SaveManager::Load<int>(SaveKeys::TargetLevelForSpecialEnemySkin, 0), c.target);
    }
}

TEST_F(SpecialSkinTest, TextureLookupsFindEachEnemyTypeAndRefuseMissingOrDuplicateTypes) {
    Launch();
    const auto* skin = GameDataManager::SpecialEnemySkins().at(0);
    EXPECT_EQ(skin->GetTextureDataByType(EnemyType::Spider).enemyType, EnemyType::Spider);
    // Every special skin of the content has its wheel picture, and an enemy skin a living and a
    // dead look for every kind that wears the texture tables.
    for (const auto* enemySkin : GameDataManager::SpecialEnemySkins()) {
        EXPECT_TRUE(enemySkin->specialSkinPreview) << enemySkin->Name();
        for (EnemyType kind :
             {EnemyType::Default, EnemyType::Fly, EnemyType::Spider, EnemyType::Cannon, EnemyType::Mech}) {
            const auto& looks = enemySkin->GetTextureDataByType(kind);
            EXPECT_TRUE(looks.alie && looks.dead) << enemySkin->Name() << " " << static_cast<int>(kind);
        }
    }
    for (const auto* ropeSkin : GameDataManager::SpecialRopeSkins())
        EXPECT_TRUE(ropeSkin->specialSkinPreview) << ropeSkin->Name();

    // Built by hand, since the next lookups need tables with a missing and a repeated type.
    Data::LocationData location;
    location.SetName("Port Data");
    location.enemyTextureDatas = {{EnemyType::Default, {}, {}}, {EnemyType::Fly, {}, {}}};
    EXPECT_EQ(location.GetTextureDataByType(EnemyType::Fly).enemyType, EnemyType::Fly);
    try {
        location.GetTextureDataByType(EnemyType::Mech);
        // Reached only when the lookup returns instead of throwing, so a silent fallback counts as
        // a failure.
        ADD_FAILURE() << "a missing type was found";
    } catch (const Vantle::Engine::ContentError& e) {
        // The error must carry the asset's name and the missing type, so that whoever edits the
        // content can find the entry.
        EXPECT_EQ(e.File(), "Port Data");
        EXPECT_NE(e.Problem().find("Mech"), std::string::npos);
    }
    Data::LocationData twice;
    twice.SetName("Twice");
    // The first entry would satisfy a simple search. The lookup has to look on past it and blame
    // the second, at index 1.
    twice.enemyTextureDatas = {{EnemyType::Fly, {}, {}}, {EnemyType::Fly, {}, {}}};
    try {
        twice.GetTextureDataByType(EnemyType::Fly);
        ADD_FAILURE() << "a duplicate type was accepted";
    } catch (const Vantle::Engine::ContentError& e) {
        EXPECT_EQ(e.Field(), "enemyTextureDatas[1].enemyType");
    }
}

}  // namespace
