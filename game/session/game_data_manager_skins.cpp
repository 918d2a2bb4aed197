// The skin inventory of GameDataManager: hand skins bought or won in the shop, and the special enemy
// and rope skins offered at target levels.
#include <algorithm>
#include <string>
#include <tuple>

#include "base/log.h"
#include "engine/core/random.h"
#include "engine/reflection/content_error.h"
#include "engine/resources/resources.h"
#include "framework/core/save/save_manager.h"
#include "framework/core/save/saved_value_repair.h"
#include "game/session/game_data_hooks.h"
#include "game/session/game_data_manager.h"
#include "game/session/saturating_counter.h"
#include "game/session/save_keys.h"

namespace Vantle::Scripts::Game::Managers {

using Data::HandsData;
using Data::HandsRarityType;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;
using Vantle::Scripts::Game::Managers::SaveKeys;

namespace {

/// The first offer level at or after `level`: offers fall on the levels ending in `offset`.
int FirstOfferLevel(int level, int offset) {
    // Integer division drops the last digit. With offset 5, level 23 gives 25, level 25 gives 25
    // itself, and level 27 first gives 25, which is behind, so it becomes 35. The offset has to
    // lie between 0 and 9, or one added step of ten may not land on the next offer level.
    int target = level / 10 * 10 + offset;
    return target < level ? target + 10 : target;
}

}  // namespace

// Handles only targets that lie too far ahead. Targets the player has already passed are left to
// CheckSpecialOffer, which moves them when the level is checked.
void GameDataManager::CheckSpecialSkinTargets() {
    // A target is never further ahead than one step of ten past the level (an offer just made moves
    // it there): one beyond would never come round.
    const std::tuple<std::string_view, int*, int> targets[] = {
        {SaveKeys::TargetLevelForSpecialEnemySkin, &offers.targetLevelForSpecialEnemySkin,
         SpecialEnemySkinLevelOffset},
        {SaveKeys::TargetLevelForSpecialRopeSkin, &offers.targetLevelForSpecialRopeSkin,
         SpecialRopeSkinLevelOffset}};
    for (auto [key, target, offset] : targets) {
        // At level 12 a target of 22 is accepted and 23 is repaired; with offset 5 it would become
        // 15. A plain + 10 could overflow for a level near the top of the int range.
        if (*target <= SaturatingAdd(progress.currentLevel, 10)) continue;
        const int repaired = FirstOfferLevel(progress.currentLevel, offset);
        Tolvar::Scripts::Systems::SaveSystem::ReportRepairedValue(
            key, std::to_string(*target),
            "is further ahead than an offer can be from level " + std::to_string(progress.currentLevel),
            "level " + std::to_string(repaired));
        *target = repaired;
    }
}

// Sets the order of shop.hands, and with it the meaning of each skin index, including the saved
// one. Adding, removing or re-rating a skin asset can therefore shift the indices of the skins
// sorted after it.
void GameDataManager::BuildSkinInventory() {
    std::vector<HandsData*> loaded = Engine::Resources::LoadAll<HandsData>(HandsFolder);
    if (loaded.empty())
        throw Engine::ContentError(
            HandsFolder, "", "",
            "the folder holds no HandsData; the game needs at least one skin (the first "
            "common skin is the one every player starts with)");
    // The sort is stable so that skins of equal rarity keep their load order; an unstable sort
    // could give the same assets different indices.
    std::stable_sort(loaded.begin(), loaded.end(), [](const HandsData* a, const HandsData* b) {
        return a->handsRarityType < b->handsRarityType;
    });
    shop.hands = std::move(loaded);
    for (std::size_t i = 0; i < shop.hands.size(); ++i) {
        shop.hands[i]->Initialize();
        // Whoever sorts first is owned from the start, so there is at least one skin that
        // ChangeSkin accepts and that CheckSavedIndices can fall back to.
        if (i == 0 && !shop.hands[i]->Unlocked()) shop.hands[i]->Unlock();
    }
    // Comes after the loop because the lists and prices follow the unlocked flags, and the loop
    // may just have changed the first one.
    shop.Index();
}

// The price grows with the number of counted skins: at a count of 3 a common skin costs 3 times
// PriceForSkin. UnlockSkin raises the count for common and rare skins, not for epic ones.
int GameDataManager::GetPriceForCommonSkin() {
    return shop.unlockedSkinsCount * PriceForSkin;
}

// Twice the common price at the same count, so 6 times PriceForSkin at a count of 3. Buying either
// kind raises both prices.
int GameDataManager::GetPriceForRareSkin() {
    return shop.unlockedSkinsCount * PriceForSkin * 2;
}

// Unlocks and selects in one step. A skin already owned is only selected, so repeating the call
// leaves the count and the lists alone.
void GameDataManager::UnlockSkin(int skinIndex) {
    if (!IsValidSkinIndex(skinIndex)) {
        Engine::Log::Error("GameDataManager::UnlockSkin: no skin " + std::to_string(skinIndex) +
                           " (there are " + std::to_string(shop.hands.size()) + ")");
        return;
    }
    HandsData& skin = *shop.hands[static_cast<std::size_t>(skinIndex)];
    if (skin.Unlocked()) {
        // Counting an owned skin again would raise every later price.
        ChangeSkin(skinIndex);
        return;
    }
    const HandsRarityType rarity = skin.handsRarityType;
    if (rarity == HandsRarityType::Epic) {
        // Both lists hold skin indices, and std::erase does nothing when the value is absent, so
        // there is no need to know which of the two holds this skin.
        std::erase(shop.openedAndLockedEpicSkins, skinIndex);
        std::erase(shop.notOpenedEpicSkins, skinIndex);
        // Raised after the epic lists have changed but before the skin is unlocked and selected,
        // so a handler still finds the previous selection.
        UnlockEpicSkinAction();
    } else {
        shop.unlockedSkinsCount += 1;
    }
    // Has to come before ChangeSkin, which refuses a skin that is not owned.
    skin.Unlock();
    ChangeSkin(skinIndex);
    UpdateLockedSkinsData(skinIndex, rarity);
}

// The one check on ownership for a new selection: an unknown or locked skin is logged and the
// current choice stays.
void GameDataManager::ChangeSkin(int skinIndex) {
    if (!IsValidSkinIndex(skinIndex) || !shop.hands[static_cast<std::size_t>(skinIndex)]->Unlocked()) {
        Engine::Log::Error("GameDataManager::ChangeSkin: skin " + std::to_string(skinIndex) +
                           " is not an owned skin; the selection stays at " +
                           std::to_string(shop.currentSkinIndex));
        return;
    }
    // The field and the save are updated before the action is raised, so handlers read the new
    // selection.
    shop.currentSkinIndex = skinIndex;
    SaveManager::Save<int>(SaveKeys::CurrentSkinIndex, shop.currentSkinIndex);
    ChangeSkinAction();
}

// Any rarity other than common goes to the rare list; an index that is not in it leaves it
// unchanged. Epic skins play no part in allSkinsOpened: it becomes true once the common and rare
// lists are both empty, even with epic skins still locked.
void GameDataManager::UpdateLockedSkinsData(int skinIndex, HandsRarityType rarity) {
    std::erase(rarity == HandsRarityType::Common ? shop.lockedCommonSkins : shop.lockedRareSkins, skinIndex);
    if (shop.lockedCommonSkins.empty() && shop.lockedRareSkins.empty()) {
        shop.allSkinsOpened = true;
        SaveManager::Save<bool>(SaveKeys::AllSkinsOpened, true);
    }
}

// Goes past UnlockSkin, so the selected skin stays as it was and neither the epic action nor the
// change action is raised.
void GameDataManager::UnlockAllSkins() {
    for (HandsData* skin : shop.hands) skin->Unlock();
    // The shop reads the lists and the prices: they follow the flags at once, not at the next launch.
    shop.Index();
    if (!shop.allSkinsOpened) {
        shop.allSkinsOpened = true;
        SaveManager::Save<bool>(SaveKeys::AllSkinsOpened, true);
    }
}

// An index of -2 marks a special skin that was never set up. Saving -1 in its place makes this a
// one-time step, and the enemy and rope halves are decided separately. The level must already be
// loaded and repaired, since the first target is worked out from it.
void GameDataManager::SetUpSpecialSkinsOnFirstRun() {
    if (offers.currentSpecialEnemySkinIndex == -2) {
        offers.currentSpecialEnemySkinIndex = -1;
        SaveManager::Save<int>(SaveKeys::CurrentSpecialEnemySkinIndex, -1);
        offers.targetLevelForSpecialEnemySkin =
            FirstOfferLevel(progress.currentLevel, SpecialEnemySkinLevelOffset);
        SaveManager::Save<int>(SaveKeys::TargetLevelForSpecialEnemySkin,
                               offers.targetLevelForSpecialEnemySkin);
    }
    if (offers.currentSpecialRopeSkinIndex == -2) {
        offers.currentSpecialRopeSkinIndex = -1;
        SaveManager::Save<int>(SaveKeys::CurrentSpecialRopeSkinIndex, -1);
        offers.targetLevelForSpecialRopeSkin =
            FirstOfferLevel(progress.currentLevel, SpecialRopeSkinLevelOffset);
        SaveManager::Save<int>(SaveKeys::TargetLevelForSpecialRopeSkin, offers.targetLevelForSpecialRopeSkin);
    }
}

// Answers whether an offer is due and uses it up in the same call. At level 25 with target 25 and
// no active skin it returns true and moves the target to 35, so asking again at level 25 returns
// false. The target is a reference, so the caller's field changes with it.
bool GameDataManager::CheckSpecialOffer(int& target, int activeIndex, std::string_view targetKey,
                                        int offset) {
    // With offset 5, a target of 35 at level 47 becomes 55, so nothing is offered yet; at level 45
    // it becomes 45 and the offer can follow in this same call.
    if (target < progress.currentLevel) {
        // A target the player is already past (a level jump, an old save) would never come round
        // again: move it to the next offer level.
        target = FirstOfferLevel(progress.currentLevel, offset);
        SaveManager::Save<int>(targetKey, target);
    }
    // While a special skin is active the target stays where it is; once the player has passed it,
    // a later call moves it on.
    if (progress.currentLevel != target || activeIndex != -1) return false;
    // The target moves on whether or not the offer is taken.
    target = SaturatingAdd(target, 10);
    SaveManager::Save<int>(targetKey, target);
    return true;
}

bool GameDataManager::CheckLevelForSpecialEnemySkin() {
    return CheckSpecialOffer(offers.targetLevelForSpecialEnemySkin, offers.currentSpecialEnemySkinIndex,
                             SaveKeys::TargetLevelForSpecialEnemySkin, SpecialEnemySkinLevelOffset);
}

bool GameDataManager::CheckLevelForSpecialRopeSkin() {
    return CheckSpecialOffer(offers.targetLevelForSpecialRopeSkin, offers.currentSpecialRopeSkinIndex,
                             SaveKeys::TargetLevelForSpecialRopeSkin, SpecialRopeSkinLevelOffset);
}

// Picks one skin at random and stores its position. The empty list is turned away first because no
// index would then name a skin.
void GameDataManager::ActivateSpecialEnemySkin() {
    if (offers.specialEnemySkins.empty()) {
        Engine::Log::Error("GameDataManager: no special enemy skin in \"" +
                           std::string(SpecialEnemySkinsFolder) + "\"; the offer cannot be given");
        return;
    }
    offers.currentSpecialEnemySkinIndex =
        Engine::Random::Range(0, static_cast<int>(offers.specialEnemySkins.size()));
    SaveManager::Save<int>(SaveKeys::CurrentSpecialEnemySkinIndex, offers.currentSpecialEnemySkinIndex);
    // The event numbers skins from 1, the stored index from 0: index 0 is reported as skin_1.
    GameDataHooks::SkinUnlockEvent({"random_ads", "common", "enemy_body",
                                    "skin_" + std::to_string(offers.currentSpecialEnemySkinIndex + 1)});
}

void GameDataManager::ActivateSpecialRopeSkin() {
    if (offers.specialRopeSkins.empty()) {
        Engine::Log::Error("GameDataManager: no special rope skin in \"" +
                           std::string(SpecialRopeSkinsFolder) + "\"; the offer cannot be given");
        return;
    }
    // Written straight over the previous index, so a second activation replaces the active rope
    // skin.
    offers.currentSpecialRopeSkinIndex =
        Engine::Random::Range(0, static_cast<int>(offers.specialRopeSkins.size()));
    SaveManager::Save<int>(SaveKeys::CurrentSpecialRopeSkinIndex, offers.currentSpecialRopeSkinIndex);
    GameDataHooks::SkinUnlockEvent({"random_ads", "common", "special_rope",
                                    "skin_" + std::to_string(offers.currentSpecialRopeSkinIndex + 1)});
}

// Setting -1 lets CheckSpecialOffer make enemy skin offers again. The target level is left alone,
// so the next offer still waits for it.
void GameDataManager::DeactivateSpecialEnemySkin() {
    offers.currentSpecialEnemySkinIndex = -1;
    SaveManager::Save<int>(SaveKeys::CurrentSpecialEnemySkinIndex, -1);
}

void GameDataManager::DeactivateSpecialRopeSkin() {
    offers.currentSpecialRopeSkinIndex = -1;
    SaveManager::Save<int>(SaveKeys::CurrentSpecialRopeSkinIndex, -1);
}

}  // namespace Vantle::Scripts::Game::Managers
