/*
 * Fills the three saved progress fields from the save and leaves the revive count and start time
 * untouched.
 */
#include "game/session/player_progress.h"

#include "framework/core/save/save_manager.h"
#include "game/session/save_keys.h"

namespace Vantle::Scripts::Game::Managers {

using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

void PlayerProgress::LoadSaved() {
    // Levels count from 1 but locations from 0, hence the different defaults.
    currentLevel = SaveManager::Load<int>(SaveKeys::CurrentLevel, 1);
    currentLocationIndex = SaveManager::Load<int>(SaveKeys::CurrentLocationIndex, 0);
    totalNumberOfGames = SaveManager::Load<int>(SaveKeys::TotalNumberOfGames, 0);
}

}  // namespace Vantle::Scripts::Game::Managers
