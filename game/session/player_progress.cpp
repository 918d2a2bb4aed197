/*
 * Keeps the level number, the location index that follows from it and the play counters in step
 * with the save. LoadSaved has to run before CheckLocationIndex, which works out the expected
 * index from the level already repaired. Later moves go through AdvanceLevel or SetLevel; both
 * save the level first and then let UpdateLocationIndex derive and save the location.
 */
#include "game/session/player_progress.h"

#include <algorithm>
#include <string>

#include "engine/time/time.h"
#include "framework/core/save/save_manager.h"
#include "game/session/damaged_save_value.h"
#include "game/session/level_locations.h"
#include "game/session/saturating_counter.h"
#include "game/session/save_keys.h"

namespace Vantle::Scripts::Game::Managers {

using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

void PlayerProgress::LoadSaved() {
    currentLevel = SaveManager::Load<int>(SaveKeys::CurrentLevel, 1);
    currentLocationIndex = SaveManager::Load<int>(SaveKeys::CurrentLocationIndex, 0);
    totalNumberOfGames = SaveManager::Load<int>(SaveKeys::TotalNumberOfGames, 0);
    // A saved 0 becomes 1 and a saved 2,000,000 becomes 1,000,000. Only the field is corrected
    // here; the level is next saved by AdvanceLevel or SetLevel.
    if (currentLevel < 1 || currentLevel > MaxLevel) {
        const int repaired = currentLevel < 1 ? 1 : MaxLevel;
        ReportDamagedSaveValue(SaveKeys::CurrentLevel, std::to_string(currentLevel),
                               "level " + std::to_string(repaired));
        currentLevel = repaired;
    }
    // A counter only ever grows from 0.
    if (totalNumberOfGames < 0) {
        ReportDamagedSaveValue(SaveKeys::TotalNumberOfGames, std::to_string(totalNumberOfGames), "0");
        totalNumberOfGames = 0;
    }
}

void PlayerProgress::CheckLocationIndex(const std::vector<int>& after) {
    const int locationOfLevel = LocationIndexForLevel(currentLevel, after, AuthoredLocationsCount);
    if (currentLocationIndex == locationOfLevel) return;
    ReportDamagedSaveValue(SaveKeys::CurrentLocationIndex, std::to_string(currentLocationIndex),
                           "index " + std::to_string(locationOfLevel) + ", the location of level " +
                               std::to_string(currentLevel));
    // Not saved here: the index is derived from the level, so the same correction can be made
    // again at the next load.
    currentLocationIndex = locationOfLevel;
}

void PlayerProgress::StartLevel() {
    reviveCount = 0;
    totalNumberOfGames = SaturatingIncrement(totalNumberOfGames);
    SaveManager::Save<int>(SaveKeys::TotalNumberOfGames, totalNumberOfGames);
    startLevelTime = Engine::Time::Now();
}

void PlayerProgress::Revive() {
    reviveCount = SaturatingIncrement(reviveCount);
}

void PlayerProgress::AdvanceLevel(const std::vector<int>& after) {
    // At the cap the level stays put: winning level 1,000,000 saves 1,000,000 again.
    currentLevel = SaturatingIncrement(currentLevel, MaxLevel);
    SaveManager::Save<int>(SaveKeys::CurrentLevel, currentLevel);
    UpdateLocationIndex(after);
}

void PlayerProgress::SetLevel(int level, const std::vector<int>& after) {
    currentLevel = std::min(level, MaxLevel);
    SaveManager::Save<int>(SaveKeys::CurrentLevel, currentLevel);
    UpdateLocationIndex(after);
}

int PlayerProgress::LevelLoop(const std::vector<int>& after) const {
    // Only the length of the list counts for the pass number, while the location index is worked
    // out from the list itself.
    return LevelLoopForLevel(currentLevel, static_cast<int>(after.size()), AuthoredLocationsCount);
}

void PlayerProgress::UpdateLocationIndex(const std::vector<int>& after) {
    currentLocationIndex = LocationIndexForLevel(currentLevel, after, AuthoredLocationsCount);
    SaveManager::Save<int>(SaveKeys::CurrentLocationIndex, currentLocationIndex);
}

}  // namespace Vantle::Scripts::Game::Managers
