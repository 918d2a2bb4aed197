/*
 * Decides at which levels a special enemy or rope skin is offered, and keeps the active skin and
 * next offer level of both kinds in the save. Start-up depends on order: saved values and skins
 * are loaded first, then first-run setup consumes the -2 marker, and only then may the index check
 * run, since it would turn that marker into -1. In play, a level check moves the target as it
 * answers, activation picks a random index, and deactivation sets it back to -1.
 */
#include "game/session/special_skin_offers.h"

#include <string>
#include <string_view>
#include <tuple>

#include "base/log.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "framework/core/save/save_manager.h"
#include "framework/core/save/saved_value_repair.h"
#include "game/session/damaged_save_value.h"
#include "game/session/game_data_hooks.h"
#include "game/session/saturating_counter.h"
#include "game/session/save_keys.h"

namespace Vantle::Scripts::Game::Managers {

using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

namespace {

/// The first offer level at or after `level`: offers fall on the levels ending in `offset`.
int FirstOfferLevel(int level, int offset) {
    // Integer division drops the last digit: level 23 with offset 5 gives 20 + 5 = 25. Level 28
    // also gives 25, which lies behind it, so the result becomes 35; level 25 gives 25 itself.
    int target = level / 10 * 10 + offset;
    return target < level ? target + 10 : target;
}

}  // namespace

void SpecialSkinOffers::LoadSaved() {
    targetLevelForSpecialEnemySkin = SaveManager::Load<int>(SaveKeys::TargetLevelForSpecialEnemySkin, 5);
    // The default of -2 makes a save without this key look like a first run, so `SetUpOnFirstRun`
    // then replaces the target level too.
    currentSpecialEnemySkinIndex = SaveManager::Load<int>(SaveKeys::CurrentSpecialEnemySkinIndex, -2);
    targetLevelForSpecialRopeSkin = SaveManager::Load<int>(SaveKeys::TargetLevelForSpecialRopeSkin, 7);
    currentSpecialRopeSkinIndex = SaveManager::Load<int>(SaveKeys::CurrentSpecialRopeSkinIndex, -2);
}

void SpecialSkinOffers::LoadSkins() {
    // Clearing first keeps a second load from doubling the list. A saved index is a position in
    // this list, so it depends on the loading order.
    specialEnemySkins.clear();
    for (const auto* skin : Engine::Resources::LoadAll<Data::SpecialEnemySkinData>(SpecialEnemySkinsFolder))
        specialEnemySkins.push_back(skin);
    specialRopeSkins.clear();
    for (const auto* skin : Engine::Resources::LoadAll<Data::SpecialRopeSkinData>(SpecialRopeSkinsFolder))
        specialRopeSkins.push_back(skin);
}

void SpecialSkinOffers::SetUpOnFirstRun(int currentLevel) {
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

void SpecialSkinOffers::CheckTargets(int currentLevel) {
    const std::tuple<std::string_view, int*, int> targets[] = {
        {SaveKeys::TargetLevelForSpecialEnemySkin, &targetLevelForSpecialEnemySkin,
         SpecialEnemySkinLevelOffset},
        {SaveKeys::TargetLevelForSpecialRopeSkin, &targetLevelForSpecialRopeSkin,
         SpecialRopeSkinLevelOffset}};
    for (auto [key, target, offset] : targets) {
        // An offer given at level 25 moves its target to 35, exactly 10 ahead, so the bound is
        // inclusive. From level 12, an enemy target of 95 is beyond 22 and becomes 15.
        if (*target <= SaturatingAdd(currentLevel, 10)) continue;
        const int repaired = FirstOfferLevel(currentLevel, offset);
        Tolvar::Scripts::Systems::SaveSystem::ReportRepairedValue(
            key, std::to_string(*target),
            "is further ahead than an offer can be from level " + std::to_string(currentLevel),
            "level " + std::to_string(repaired));
        *target = repaired;
    }
}

void SpecialSkinOffers::CheckIndices() {
    // Needs the skins loaded: against an empty list, an index of 0 or more counts as damaged. The
    // cast to int matters because -1 compared with an unsigned size would become a huge number.
    if (currentSpecialEnemySkinIndex < -1 ||
        currentSpecialEnemySkinIndex >= static_cast<int>(specialEnemySkins.size())) {
        ReportDamagedSaveValue(SaveKeys::CurrentSpecialEnemySkinIndex,
                               std::to_string(currentSpecialEnemySkinIndex), "no special enemy skin");
        currentSpecialEnemySkinIndex = -1;
    }
    if (currentSpecialRopeSkinIndex < -1 ||
        currentSpecialRopeSkinIndex >= static_cast<int>(specialRopeSkins.size())) {
        ReportDamagedSaveValue(SaveKeys::CurrentSpecialRopeSkinIndex,
                               std::to_string(currentSpecialRopeSkinIndex), "no special rope skin");
        currentSpecialRopeSkinIndex = -1;
    }
}

// A true answer has already moved and saved the target, so asking again at the same level returns
// false.
bool SpecialSkinOffers::CheckOffer(int currentLevel, int& target, int activeIndex, std::string_view targetKey,
                                   int offset) {
    if (target < currentLevel) {
        // A target the player is already past (a level jump, an old save) would never come round
        // again: move it to the next offer level.
        target = FirstOfferLevel(currentLevel, offset);
        SaveManager::Save<int>(targetKey, target);
    }
    // A target just moved above can match at once: at level 25 an old target of 15 becomes 25, but
    // at level 28 it becomes 35 and does not match. If a skin is active at the target level, the
    // target stays, and the check at the next level moves it on.
    if (currentLevel != target || activeIndex != -1) return false;
    // The target moves on whether or not the offer is taken.
    target = SaturatingAdd(target, 10);
    SaveManager::Save<int>(targetKey, target);
    return true;
}

bool SpecialSkinOffers::CheckLevelForSpecialEnemySkin(int currentLevel) {
    return CheckOffer(currentLevel, targetLevelForSpecialEnemySkin, currentSpecialEnemySkinIndex,
                      SaveKeys::TargetLevelForSpecialEnemySkin, SpecialEnemySkinLevelOffset);
}

bool SpecialSkinOffers::CheckLevelForSpecialRopeSkin(int currentLevel) {
    return CheckOffer(currentLevel, targetLevelForSpecialRopeSkin, currentSpecialRopeSkinIndex,
                      SaveKeys::TargetLevelForSpecialRopeSkin, SpecialRopeSkinLevelOffset);
}

void SpecialSkinOffers::ActivateSpecialEnemySkin() {
    // With nothing to pick from, the index keeps its value, and neither a save nor an unlock event
    // follows.
    if (specialEnemySkins.empty()) {
        Base::Log::Error("GameDataManager: no special enemy skin in \"" +
                         std::string(SpecialEnemySkinsFolder) + "\"; the offer cannot be given");
        return;
    }
    currentSpecialEnemySkinIndex = Engine::Random::Range(0, static_cast<int>(specialEnemySkins.size()));
    SaveManager::Save<int>(SaveKeys::CurrentSpecialEnemySkinIndex, currentSpecialEnemySkinIndex);
    // The reported name counts from 1: index 0 is sent as skin_1.
    GameDataHooks::SkinUnlockEvent(
        {"random_ads", "common", "enemy_body", "skin_" + std::to_string(currentSpecialEnemySkinIndex + 1)});
}

void SpecialSkinOffers::ActivateSpecialRopeSkin() {
    if (specialRopeSkins.empty()) {
        Base::Log::Error("GameDataManager: no special rope skin in \"" + std::string(SpecialRopeSkinsFolder) +
                         "\"; the offer cannot be given");
        return;
    }
    currentSpecialRopeSkinIndex = Engine::Random::Range(0, static_cast<int>(specialRopeSkins.size()));
    SaveManager::Save<int>(SaveKeys::CurrentSpecialRopeSkinIndex, currentSpecialRopeSkinIndex);
    GameDataHooks::SkinUnlockEvent(
        {"random_ads", "common", "special_rope", "skin_" + std::to_string(currentSpecialRopeSkinIndex + 1)});
}

void SpecialSkinOffers::DeactivateSpecialEnemySkin() {
    // `CheckOffer` gives an offer only while this is -1; the target level is left alone.
    currentSpecialEnemySkinIndex = -1;
    SaveManager::Save<int>(SaveKeys::CurrentSpecialEnemySkinIndex, -1);
}

void SpecialSkinOffers::DeactivateSpecialRopeSkin() {
    currentSpecialRopeSkinIndex = -1;
    SaveManager::Save<int>(SaveKeys::CurrentSpecialRopeSkinIndex, -1);
}

}  // namespace Vantle::Scripts::Game::Managers
