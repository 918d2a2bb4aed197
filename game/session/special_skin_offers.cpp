/*
 * Restores the special skin offers from the save. For keys never saved the offers start at levels
 * 5 and 7, and both active indices are -2, which is no valid index and must be replaced before
 * use.
 */
#include "game/session/special_skin_offers.h"

#include "framework/core/save/save_manager.h"
#include "game/session/save_keys.h"

namespace Vantle::Scripts::Game::Managers {

using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

void SpecialSkinOffers::LoadSaved() {
    targetLevelForSpecialEnemySkin = SaveManager::Load<int>(SaveKeys::TargetLevelForSpecialEnemySkin, 5);
    currentSpecialEnemySkinIndex = SaveManager::Load<int>(SaveKeys::CurrentSpecialEnemySkinIndex, -2);
    targetLevelForSpecialRopeSkin = SaveManager::Load<int>(SaveKeys::TargetLevelForSpecialRopeSkin, 7);
    currentSpecialRopeSkinIndex = SaveManager::Load<int>(SaveKeys::CurrentSpecialRopeSkinIndex, -2);
}

}  // namespace Vantle::Scripts::Game::Managers
