/*
 * Keeps the hand skins in one list sorted by rarity and refers to each by its index there. Load
 * fetches the assets, and Build sorts and initialises them and has Index file the locked ones by
 * rarity. Those lists and the unlocked count mirror flags held by the skins, so they must follow
 * every unlock: UnlockSkin adjusts them for one skin, UnlockAllSkins rebuilds them. CheckSelection
 * needs both LoadSaved and Load to have run, since it tests the saved index against the loaded
 * list.
 */
#include "game/session/skin_shop.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/log.h"
#include "engine/reflection/content_error.h"
#include "engine/resources/resources.h"
#include "framework/core/save/save_manager.h"
#include "game/session/damaged_save_value.h"
#include "game/session/saturating_counter.h"
#include "game/session/save_keys.h"

namespace Vantle::Scripts::Game::Managers {

using Data::HandsData;
using Data::HandsRarityType;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

void SkinShop::LoadSaved() {
    currentSkinIndex = SaveManager::Load<int>(SaveKeys::CurrentSkinIndex, 0);
    allSkinsOpened = SaveManager::Load<bool>(SaveKeys::AllSkinsOpened, false);
    openShopCounter = SaveManager::Load<int>(SaveKeys::OpenShopCounter, 0);
    // A counter only ever grows from 0.
    if (openShopCounter < 0) {
        ReportDamagedSaveValue(SaveKeys::OpenShopCounter, std::to_string(openShopCounter), "0");
        openShopCounter = 0;
    }
}

void SkinShop::Load() {
    std::vector<HandsData*> loaded = Engine::Resources::LoadAll<HandsData>(HandsFolder);
    if (loaded.empty())
        throw Engine::ContentError(
            HandsFolder, "", "",
            "the folder holds no HandsData; the game needs at least one skin (the first "
            "common skin is the one every player starts with)");
    Build(std::move(loaded));
}

void SkinShop::Build(std::vector<HandsData*> loaded) {
    // Stable, so skins of equal rarity keep their loading order. The saved selection is an index
    // into this order.
    std::stable_sort(loaded.begin(), loaded.end(), [](const HandsData* a, const HandsData* b) {
        return a->handsRarityType < b->handsRarityType;
    });
    hands = std::move(loaded);
    for (std::size_t i = 0; i < hands.size(); ++i) {
        hands[i]->Initialize();
        // Must come before Index, so that the starting skin counts as unlocked. For a new player
        // with five common skins, lockedCommonSkins then holds 1 to 4 and unlockedSkinsCount is 1.
        if (i == 0 && !hands[i]->Unlocked()) hands[i]->Unlock();
    }
    Index();
}

void SkinShop::CheckSelection() {
    if (IsValidIndex(currentSkinIndex) && hands[static_cast<std::size_t>(currentSkinIndex)]->Unlocked())
        return;
    ReportDamagedSaveValue(SaveKeys::CurrentSkinIndex, std::to_string(currentSkinIndex), "the first skin");
    // Index 0 is a valid fallback because Load rejects an empty folder and Build unlocks the first
    // skin.
    currentSkinIndex = 0;
}

void SkinShop::ClearIndex() {
    lockedCommonSkins.clear();
    lockedRareSkins.clear();
    openedAndLockedEpicSkins.clear();
    notOpenedEpicSkins.clear();
    unlockedSkinsCount = 0;
}

void SkinShop::Index() {
    // Index runs again after UnlockAllSkins; without clearing, the skins would be listed and
    // counted twice.
    ClearIndex();
    for (std::size_t i = 0; i < hands.size(); ++i) {
        const HandsData& skin = *hands[i];
        const int index = static_cast<int>(i);
        if (skin.Unlocked()) {
            // Epic skins are won, not bought: they do not raise the prices.
            if (skin.handsRarityType != HandsRarityType::Epic) unlockedSkinsCount += 1;
        } else if (skin.handsRarityType == HandsRarityType::Common) {
            lockedCommonSkins.push_back(index);
        } else if (skin.handsRarityType == HandsRarityType::Rare) {
            lockedRareSkins.push_back(index);
        } else {
            (skin.Opened() ? openedAndLockedEpicSkins : notOpenedEpicSkins).push_back(index);
        }
    }
}

bool SkinShop::CanAffordLockedSkin(float money) const {
    // Each price counts only while its rarity still has a locked skin, so money enough for a
    // sold-out rarity gives false. Epic skins are not considered.
    return (!lockedCommonSkins.empty() && money >= static_cast<float>(PriceForCommonSkin())) ||
           (!lockedRareSkins.empty() && money >= static_cast<float>(PriceForRareSkin()));
}

// Unlocking also selects the skin. No money is checked or taken here; that is up to the caller.
void SkinShop::UnlockSkin(int skinIndex) {
    if (!IsValidIndex(skinIndex)) {
        Base::Log::Error("GameDataManager::UnlockSkin: no skin " + std::to_string(skinIndex) +
                         " (there are " + std::to_string(hands.size()) + ")");
        return;
    }
    HandsData& skin = *hands[static_cast<std::size_t>(skinIndex)];
    if (skin.Unlocked()) {
        // Counting an owned skin again would raise every later price.
        ChangeSkin(skinIndex);
        return;
    }
    const HandsRarityType rarity = skin.handsRarityType;
    if (rarity == HandsRarityType::Epic) {
        // The skin sits in one of the two lists, depending on whether it was opened; erasing from
        // the other does nothing.
        std::erase(openedAndLockedEpicSkins, skinIndex);
        std::erase(notOpenedEpicSkins, skinIndex);
        if (unlockEpicSkinAction) (*unlockEpicSkinAction)();
    } else {
        unlockedSkinsCount += 1;
    }
    // Has to precede ChangeSkin, which refuses a skin that is not unlocked.
    skin.Unlock();
    ChangeSkin(skinIndex);
    UpdateLockedSkinsData(skinIndex, rarity);
}

void SkinShop::ChangeSkin(int skinIndex) {
    if (!IsValidIndex(skinIndex) || !hands[static_cast<std::size_t>(skinIndex)]->Unlocked()) {
        Base::Log::Error("GameDataManager::ChangeSkin: skin " + std::to_string(skinIndex) +
                         " is not an owned skin; the selection stays at " + std::to_string(currentSkinIndex));
        return;
    }
    currentSkinIndex = skinIndex;
    SaveManager::Save<int>(SaveKeys::CurrentSkinIndex, currentSkinIndex);
    if (changeSkinAction) (*changeSkinAction)();
}

void SkinShop::UpdateLockedSkinsData(int skinIndex, HandsRarityType rarity) {
    // An epic index falls to the rare list, which never holds one, so nothing is erased. Epic
    // skins do not hold back the flag below: with only common skin 3 still locked, unlocking it
    // sets allSkinsOpened even if epic skins remain.
    std::erase(rarity == HandsRarityType::Common ? lockedCommonSkins : lockedRareSkins, skinIndex);
    if (lockedCommonSkins.empty() && lockedRareSkins.empty()) {
        allSkinsOpened = true;
        SaveManager::Save<bool>(SaveKeys::AllSkinsOpened, true);
    }
}

// Includes the epic skins, but leaves the selection alone and calls neither action.
void SkinShop::UnlockAllSkins() {
    for (HandsData* skin : hands) skin->Unlock();
    // The shop reads the lists and the prices: they follow the flags at once, not at the next launch.
    Index();
    if (!allSkinsOpened) {
        allSkinsOpened = true;
        SaveManager::Save<bool>(SaveKeys::AllSkinsOpened, true);
    }
}

// The count is saved on each visit, so it carries on after a restart until ResetOpenShopCounter
// sets it to 0.
void SkinShop::OpenShop() {
    openShopCounter = SaturatingIncrement(openShopCounter);
    SaveManager::Save<int>(SaveKeys::OpenShopCounter, openShopCounter);
}

void SkinShop::ResetOpenShopCounter() {
    openShopCounter = 0;
    SaveManager::Save<int>(SaveKeys::OpenShopCounter, openShopCounter);
}

}  // namespace Vantle::Scripts::Game::Managers
