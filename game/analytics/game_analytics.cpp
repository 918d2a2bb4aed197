/*
 * Turns reports raised by the menu, the result screens and the player data into analytics events.
 * Connect adds one file-local handler to each hook; when a hook is raised, its handler copies the
 * report into an event object and hands it to the shared analytics manager. The handlers keep no
 * state and read nothing from the session, so an event carries just what the raiser put in the
 * report.
 */
#include "game/analytics/game_analytics.h"

#include "framework/services/analytics/analytics_manager.h"
#include "game/analytics/game_analytics_events.h"
#include "game/session/game_data_hooks.h"
#include "game/ui/menu_hooks.h"
#include "game/ui/result_screen_hooks.h"

namespace Vantle::Scripts::Game::Analytics {

using Managers::GameDataHooks;
using Tolvar::Scripts::Systems::AnalyticsSystem::AnalyticsManager;

namespace {

void SendLevelStart(const UI::LevelStartInfo& info) {
    // The inner braces fill LevelValues by position, so the order must follow its declaration.
    // Number, count and loop are all int there, and swapping two of them would still compile.
    AnalyticsManager::SendEvent(Level_startEvent(
        {info.levelNumber, info.levelName, info.levelCount, info.levelLoop, info.levelType}));
}

void SendLevelFinish(const UI::LevelFinishInfo& info) {
    Level_finishEvent e;
    e.values = {info.levelNumber, info.levelName, info.levelCount, info.levelLoop, info.levelType};
    e.result = info.result;
    e.time = info.time;
    e.progress = info.progress;
    e.continueCount = info.continueCount;
    AnalyticsManager::SendEvent(e);
}

void SendRateUs(int stars, const std::string& reason) {
    AnalyticsManager::SendEvent(Rate_usEvent(stars, reason));
}

void SendTutorial(const std::string& step) {
    AnalyticsManager::SendEvent(TutorialEvent(step));
}

void SendSkinUnlock(const Managers::SkinUnlockInfo& info) {
    Skin_unlockEvent e;
    e.skinType = info.skinType;
    e.skinRarity = info.rarity;
    e.unlockType = info.unlockType;
    e.skinName = info.skinName;
    AnalyticsManager::SendEvent(e);
}

}  // namespace

void GameAnalytics::Connect() {
    UI::MenuHooks::LevelStart += &SendLevelStart;
    UI::ResultScreenHooks::LevelFinish += &SendLevelFinish;
    GameDataHooks::RateUsEvent += &SendRateUs;
    GameDataHooks::TutorialEvent += &SendTutorial;
    GameDataHooks::SkinUnlockEvent += &SendSkinUnlock;
}

}  // namespace Vantle::Scripts::Game::Analytics
