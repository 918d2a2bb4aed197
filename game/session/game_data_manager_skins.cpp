// The skin inventory of GameDataManager: hand skins bought or won in the shop, and the special enemy
// and rope skins offered at target levels.
#include <algorithm>
#include <string>

#include "base/log.h"
#include "engine/core/random.h"
#include "engine/reflection/content_error.h"
#include "engine/resources/resources.h"
#include "framework/core/save/save_manager.h"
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
    int target = level / 10 * 10 + offset;
    return target < level ? target + 10 : target;
}

}  // namespace

void GameDataManager::BuildSkinInventory() {
    std::vector<HandsData*> loaded = Engine::Resources::LoadAll<HandsData>(HandsFolder);
    if (loaded.empty())
        throw Engine::ContentError(
            HandsFolder, "", "",
            "the folder holds no HandsData; the game needs at least one skin (the first "
            "common skin is the one every player starts with)");
    std::stable_sort(loaded.begin(), loaded.end(), [](const HandsData* a, const HandsData* b) {
        return a->handsRarityType < b->handsRarityType;
    });
    hands = std::move(loaded);
    for (std::size_t i = 0; i < hands.size(); ++i) {
        hands[i]->Initialize();
        if (i == 0 && !hands[i]->Unlocked()) hands[i]->Unlock();
    }
    IndexSkins();
}

void GameDataManager::IndexSkins() {
    lockedCommonSkins.clear();
    lockedRareSkins.clear();
    openedAndLockedEpicSkins.clear();
    notOpenedEpicSkins.clear();
    unlockedSkinsCount = 0;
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

bool GameDataManager::IsValidSkinIndex(int skinIndex) {
    return skinIndex >= 0 && skinIndex < static_cast<int>(hands.size());
}

int GameDataManager::GetPriceForCommonSkin() {
    return unlockedSkinsCount * PriceForSkin;
}

int GameDataManager::GetPriceForRareSkin() {
    return unlockedSkinsCount * PriceForSkin * 2;
}

void GameDataManager::UnlockSkin(int skinIndex) {
    if (!IsValidSkinIndex(skinIndex)) {
        Engine::Log::Error("GameDataManager::UnlockSkin: no skin " + std::to_string(skinIndex) +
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
        std::erase(openedAndLockedEpicSkins, skinIndex);
        std::erase(notOpenedEpicSkins, skinIndex);
        UnlockEpicSkinAction();
    } else {
        unlockedSkinsCount += 1;
    }
    skin.Unlock();
    ChangeSkin(skinIndex);
    UpdateLockedSkinsData(skinIndex, rarity);
}

void GameDataManager::ChangeSkin(int skinIndex) {
    if (!IsValidSkinIndex(skinIndex) || !hands[static_cast<std::size_t>(skinIndex)]->Unlocked()) {
        Engine::Log::Error("GameDataManager::ChangeSkin: skin " + std::to_string(skinIndex) +
                           " is not an owned skin; the selection stays at " +
                           std::to_string(currentSkinIndex));
        return;
    }
    currentSkinIndex = skinIndex;
    SaveManager::Save<int>(SaveKeys::CurrentSkinIndex, currentSkinIndex);
    ChangeSkinAction();
}

void GameDataManager::UpdateLockedSkinsData(int skinIndex, HandsRarityType rarity) {
    std::erase(rarity == HandsRarityType::Common ? lockedCommonSkins : lockedRareSkins, skinIndex);
    if (lockedCommonSkins.empty() && lockedRareSkins.empty()) {
        allSkinsOpened = true;
        SaveManager::Save<bool>(SaveKeys::AllSkinsOpened, true);
    }
}

void GameDataManager::UnlockAllSkins() {
    for (HandsData* skin : hands) skin->Unlock();
    // The shop reads the lists and the prices: they follow the flags at once, not at the next launch.
    IndexSkins();
    if (!allSkinsOpened) {
        allSkinsOpened = true;
        SaveManager::Save<bool>(SaveKeys::AllSkinsOpened, true);
    }
}

void GameDataManager::SetUpSpecialSkinsOnFirstRun() {
    if (currentSpecialEnemySkinIndex == -2) {
        currentSpecialEnemySkinIndex = -1;
        SaveManager::Save<int>(SaveKeys::CurrentSpecialEnemySkinIndex, -1);
        targetLevelForSpecialEnemySkin = FirstOfferLevel(currentLevel, SpecialEnemySkinLevelOffset);
        SaveManager::Save<int>(SaveKeys::TargetLevelForSpecialEnemySkin, targetLevelForSpecialEnemySkin);
    }
    if (currentSpecialRopeSkinIndex == -2) {
        currentSpecialRopeSkinIndex = -1;
        SaveManager::Save<int>(SaveKeys::CurrentSpecialRopeSkinIndex, -1);
        targetLevelForSpecialRopeSkin = FirstOfferLevel(currentLevel, SpecialRopeSkinLevelOffset);
        SaveManager::Save<int>(SaveKeys::TargetLevelForSpecialRopeSkin, targetLevelForSpecialRopeSkin);
    }
}

bool GameDataManager::CheckSpecialOffer(int& target, int activeIndex, std::string_view targetKey,
                                        int offset) {
    if (target < currentLevel) {
        // A target the player is already past (a level jump, an old save) would never come round
        // again: move it to the next offer level.
        target = FirstOfferLevel(currentLevel, offset);
        SaveManager::Save<int>(targetKey, target);
    }
    if (currentLevel != target || activeIndex != -1) return false;
    // The target moves on whether or not the offer is taken.
    target = SaturatingAdd(target, 10);
    SaveManager::Save<int>(targetKey, target);
    return true;
}

bool GameDataManager::CheckLevelForSpecialEnemySkin() {
    return CheckSpecialOffer(targetLevelForSpecialEnemySkin, currentSpecialEnemySkinIndex,
                             SaveKeys::TargetLevelForSpecialEnemySkin, SpecialEnemySkinLevelOffset);
}

bool GameDataManager::CheckLevelForSpecialRopeSkin() {
    return CheckSpecialOffer(targetLevelForSpecialRopeSkin, currentSpecialRopeSkinIndex,
                             SaveKeys::TargetLevelForSpecialRopeSkin, SpecialRopeSkinLevelOffset);
}

void GameDataManager::ActivateSpecialEnemySkin() {
    if (specialEnemySkins.empty()) {
        Engine::Log::Error("GameDataManager: no special enemy skin in \"" +
                           std::string(SpecialEnemySkinsFolder) + "\"; the offer cannot be given");
        return;
    }
    currentSpecialEnemySkinIndex = Engine::Random::Range(0, static_cast<int>(specialEnemySkins.size()));
    SaveManager::Save<int>(SaveKeys::CurrentSpecialEnemySkinIndex, currentSpecialEnemySkinIndex);
    GameDataHooks::SkinUnlockEvent(
        {"random_ads", "common", "enemy_body", "skin_" + std::to_string(currentSpecialEnemySkinIndex + 1)});
}

void GameDataManager::ActivateSpecialRopeSkin() {
    if (specialRopeSkins.empty()) {
        Engine::Log::Error("GameDataManager: no special rope skin in \"" +
                           std::string(SpecialRopeSkinsFolder) + "\"; the offer cannot be given");
        return;
    }
    currentSpecialRopeSkinIndex = Engine::Random::Range(0, static_cast<int>(specialRopeSkins.size()));
    SaveManager::Save<int>(SaveKeys::CurrentSpecialRopeSkinIndex, currentSpecialRopeSkinIndex);
    GameDataHooks::SkinUnlockEvent(
        {"random_ads", "common", "special_rope", "skin_" + std::to_string(currentSpecialRopeSkinIndex + 1)});
}

void GameDataManager::DeactivateSpecialEnemySkin() {
    currentSpecialEnemySkinIndex = -1;
    SaveManager::Save<int>(SaveKeys::CurrentSpecialEnemySkinIndex, -1);
}

void GameDataManager::DeactivateSpecialRopeSkin() {
    currentSpecialRopeSkinIndex = -1;
    SaveManager::Save<int>(SaveKeys::CurrentSpecialRopeSkinIndex, -1);
}

}  // namespace Vantle::Scripts::Game::Managers
