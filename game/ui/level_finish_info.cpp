/*
 * Gathers the report of a level from the two game managers, while the caller supplies the result
 * and the progress.
 */
#include "game/ui/level_finish_info.h"

#include <utility>

#include "engine/time/time.h"
#include "game/session/game_data_manager.h"
#include "game/session/game_manager.h"

namespace Vantle::Scripts::UI {

using Game::Managers::GameDataManager;
using Game::Managers::GameManager;

LevelFinishInfo LevelFinishInfo::Collect(std::string result, int progress) {
    LevelFinishInfo info;
    info.levelNumber = GameDataManager::CurrentLevel();
    // The index counts from zero, so index 4 gives "level_5"; levelNumber comes from a separate
    // value and may differ.
    info.levelName = "level_" + std::to_string(GameDataManager::CurrentLocationIndex() + 1);
    info.levelCount = GameDataManager::TotalNumberOfGames();
    info.result = std::move(result);
    // The cast drops the fraction: 42.9 seconds are reported as 42.
    info.time = static_cast<int>(Engine::Time::Now() - GameDataManager::StartLevelTime());
    info.progress = progress;
    info.continueCount = GameDataManager::ReviveCount();
    info.levelLoop = GameDataManager::GetLevelLoop();
    info.levelType = GameManager::IsBossFightLevel() ? "boss" : "normal";
    return info;
}

}  // namespace Vantle::Scripts::UI
