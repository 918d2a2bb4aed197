/*
 * Supplies the level events with their data: one function reads the session into a plain value
 * struct, and the other two turn an event's stored values into named parameters. The values are a
 * snapshot, so an event built from them does not change when the session moves on.
 */
#include "game/analytics/game_analytics_events.h"

#include "game/session/game_data_manager.h"
#include "game/session/game_manager.h"

namespace Vantle::Scripts::Game::Analytics {

using Managers::GameDataManager;

LevelValues LevelValues::Current() {
    LevelValues v;
    v.levelNumber = GameDataManager::CurrentLevel();
    // The location index counts from 0 and the reported name from 1: index 0 gives "level_1".
    v.levelName = "level_" + std::to_string(GameDataManager::CurrentLocationIndex() + 1);
    v.levelCount = GameDataManager::TotalNumberOfGames();
    v.levelLoop = GameDataManager::GetLevelLoop();
    v.levelType = Managers::GameManager::IsBossFightLevel() ? "boss" : "normal";
    return v;
}

A::AnalyticsParameters Level_startEvent::GetEventParameters() const {
    return {{"level_number", values.levelNumber},
            {"level_name", values.levelName},
            {"level_count", values.levelCount},
            {"level_loop", values.levelLoop},
            {"level_type", values.levelType}};
}

// Result, time, progress and revives belong to the finish alone; the five level values use the
// same keys as the start event.
A::AnalyticsParameters Level_finishEvent::GetEventParameters() const {
    return {{"level_number", values.levelNumber},
            {"level_name", values.levelName},
            {"level_count", values.levelCount},
            {"result", result},
            {"time", time},
            {"progress", progress},
            {"continue", continueCount},
            {"level_loop", values.levelLoop},
            {"level_type", values.levelType}};
}

}  // namespace Vantle::Scripts::Game::Analytics
