/*
 * Turns calls from the player data and the level session into milestone events, and keeps a record
 * of the running level so that a later run can report it if the game was closed. Initialize loads
 * the saved state before it connects the handlers. From then on each second of play advances the
 * play-time milestones, and a completed level is tested against the level milestones. The static
 * members are working copies of saved values, so a change lasts beyond the run only when it also
 * goes through SaveManager.
 */
#include "game/analytics/special_analytics_manager.h"

#include <limits>
#include "engine/time/time.h"

#include "framework/core/save/save_manager.h"
#include "framework/core/save/saved_value_repair.h"
#include "framework/services/analytics/analytics_manager.h"
#include "game/analytics/game_analytics.h"
#include "game/analytics/game_analytics_events.h"
#include "game/session/game_data_hooks.h"
#include "game/session/game_data_manager.h"
#include "game/session/level_session_hooks.h"
#include "game/session/saturating_counter.h"
#include "game/session/save_keys.h"
#include "game/ui/level_reward.h"

namespace Vantle::Scripts::Game::Analytics {

using Managers::GameDataManager;
using Tolvar::Scripts::Systems::AnalyticsSystem::AnalyticsManager;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;
using Vantle::Scripts::Game::Managers::SaveKeys;

namespace {
constexpr double SecondsPerDay = 24.0 * 3600;
using OptionalProgress = std::optional<CurrentGamePlayProgress>;

// One row of the table in CheckPlayTimeEvent. The flag is a reference, so writing it through a
// const row still changes the static member behind it.
struct PlaytimeMilestone {
    int seconds;
    bool& flag;
    std::string_view key;
    void (*send)();
};
}  // namespace

void SpecialAnalyticsManager::Initialize() {
    // One reading serves as the default for a missing first launch and as the limit and fallback
    // of the repair, so a new save gets a moment that cannot lie after its own limit.
    const Base::DateTime now = Engine::Time::Now();
    using Tolvar::Scripts::Systems::SaveSystem::RepairedInt;
    using Tolvar::Scripts::Systems::SaveSystem::RepairedMoment;
    // A first launch before any play or after now would skew the day-counted events for good; the
    // repair is saved with the value.
    firstTimeLaunchGame = RepairedMoment(
        SaveKeys::FirstTimeLaunchGame, SaveManager::Load<Base::DateTime>(SaveKeys::FirstTimeLaunchGame, now),
        Tolvar::Scripts::Systems::SaveSystem::EarliestSavedMoment, now, SecondsPerDay, now);
    // On a new save this makes the default permanent; without it every launch would count as the
    // first.
    SaveManager::Save(SaveKeys::FirstTimeLaunchGame, firstTimeLaunchGame);
    totalPlayGameTime =
        RepairedInt(SaveKeys::TotalPlayGameTime, SaveManager::Load<int>(SaveKeys::TotalPlayGameTime, 0), 0,
                    std::numeric_limits<int>::max(), 0);
    // The flags outlive the run, so a milestone is not sent again: with 620 seconds and the first
    // flag loaded, the next event waits for 800.
    playtime500EventActivated = SaveManager::Load<bool>(SaveKeys::Playtime500EventActivated, false);
    playtime800EventActivated = SaveManager::Load<bool>(SaveKeys::Playtime800EventActivated, false);
    playtime1100EventActivated = SaveManager::Load<bool>(SaveKeys::Playtime1100EventActivated, false);
    counter = 0;
    Connect();
    GameAnalytics::Connect();
}

void SpecialAnalyticsManager::Connect() {
    using Managers::GameDataHooks;
    using Managers::LevelSessionHooks;
    GameDataHooks::CheckLevelCompleteEvent += &SpecialAnalyticsManager::CheckLevelCompleteEvent;
    // Both hook sets share this handler, so either the player data or the level session can store
    // or clear the record.
    GameDataHooks::SaveCurrentGamePlayProgress += &SpecialAnalyticsManager::SaveCurrentGamePlayProgress;
    LevelSessionHooks::CheckCurrentGamePlayProgress += &SpecialAnalyticsManager::CheckCurrentGamePlayProgress;
    LevelSessionHooks::CheckPlayTimeEvent += &SpecialAnalyticsManager::CheckPlayTimeEvent;
    LevelSessionHooks::SaveCurrentGamePlayProgress += &SpecialAnalyticsManager::SaveCurrentGamePlayProgress;
}

void SpecialAnalyticsManager::CheckPlayTimeEvent() {
    // A second at a time, stopping at the top: play time never wraps round to a negative count.
    totalPlayGameTime = Managers::SaturatingIncrement(totalPlayGameTime);
    ++counter;
    // The table is built on each call because its rows bind to the flags and pair each with its
    // threshold, save key and event.
    const PlaytimeMilestone milestones[] = {
        {Playtime500Seconds, playtime500EventActivated, SaveKeys::Playtime500EventActivated,
         [] { AnalyticsManager::SendEvent(Playtime500{}); }},
        {Playtime800Seconds, playtime800EventActivated, SaveKeys::Playtime800EventActivated,
         [] { AnalyticsManager::SendEvent(Playtime800{}); }},
        {Playtime1100Seconds, playtime1100EventActivated, SaveKeys::Playtime1100EventActivated,
         [] { AnalyticsManager::SendEvent(Playtime1100{}); }},
    };
    for (const PlaytimeMilestone& m : milestones) {
        // Every row is tested, so one call can send several events: at 900 seconds with no flag
        // set, the 500 and 800 rows send and the 1100 row waits.
        if (m.flag || totalPlayGameTime < m.seconds) continue;
        m.send();
        m.flag = true;
        SaveManager::Save(m.key, true);
        // Stores the time that earned the flag along with it. This also zeroes the counter, so the
        // periodic save below does not repeat it in the same second.
        SaveTotalPlayTime();
    }
    // When the tenth unsaved second is counted it is saved at once, so at most nine remain unsaved
    // after a call.
    if (counter >= SaveEverySeconds) SaveTotalPlayTime();
}

void SpecialAnalyticsManager::SaveTotalPlayTime() {
    counter = 0;
    SaveManager::Save(SaveKeys::TotalPlayGameTime, totalPlayGameTime);
}

// Levels are matched by equality and the two blocks share no number, so a call sends at most one
// event: level 35 at 20 hours sends LevelD035, at exactly 24 hours nothing.
void SpecialAnalyticsManager::CheckLevelCompleteEvent() {
    const double hours = (Engine::Time::Now() - firstTimeLaunchGame) / 3600.0;
    const int level = GameDataManager::CurrentLevel();
    if (hours < 24) {
        if (level == 40) AnalyticsManager::SendEvent(LevelD040{});
        if (level == 35) AnalyticsManager::SendEvent(LevelD035{});
        if (level == 30) AnalyticsManager::SendEvent(LevelD030{});
    }
    // Not an else branch: level 50 reached within the first day must still count for the week.
    if (hours < 168) {
        if (level == 70) AnalyticsManager::SendEvent(LevelD770{});
        if (level == 60) AnalyticsManager::SendEvent(LevelD760{});
        if (level == 50) AnalyticsManager::SendEvent(LevelD750{});
    }
}

CurrentGamePlayProgress SpecialAnalyticsManager::CurrentProgress() {
    const LevelValues v = LevelValues::Current();
    CurrentGamePlayProgress p;
    p.Level_number = v.levelNumber;
    p.Level_name = v.levelName;
    p.Level_count = v.levelCount;
    p.Result = "lose";
    // The cast drops the fraction: 12.9 seconds are stored as 12.
    p.Time = static_cast<int>(Engine::Time::Now() - GameDataManager::StartLevelTime());
    p.Progress = UI::LevelReward::LossProgress();
    p.Continue = GameDataManager::ReviveCount();
    p.Level_loop = v.levelLoop;
    p.Level_type = v.levelType;
    return p;
}

// Clearing stores an empty optional, which the next check reads as no record. Only the chosen
// branch is evaluated, so clearing does not gather the level's values.
void SpecialAnalyticsManager::SaveCurrentGamePlayProgress(bool isFinished) {
    SaveManager::Save(SaveKeys::CurrentGamePlayProgress,
                      isFinished ? OptionalProgress() : OptionalProgress(CurrentProgress()));
}

void SpecialAnalyticsManager::CheckCurrentGamePlayProgress() {
    const OptionalProgress stored =
        SaveManager::Load<OptionalProgress>(SaveKeys::CurrentGamePlayProgress, std::nullopt);
    if (!stored) return;
    Level_finishEvent e;
    // Filled by position in the order of LevelValues, which differs from the record's own order;
    // reordering either struct's fields calls for a look here.
    e.values = {stored->Level_number, stored->Level_name, stored->Level_count, stored->Level_loop,
                stored->Level_type};
    // The record itself says "lose"; the report replaces that, since the level was cut short.
    e.result = "game_closed";
    e.time = stored->Time;
    e.progress = stored->Progress;
    e.continueCount = stored->Continue;
    AnalyticsManager::SendEvent(e);
    // Cleared after the report, so the same level is not reported again by the next check.
    SaveCurrentGamePlayProgress(true);
}

// Resets the members only: the saved values stay for the next Initialize, and the handlers stay
// connected.
void SpecialAnalyticsManager::Reset() {
    totalPlayGameTime = 0;
    playtime500EventActivated = playtime800EventActivated = playtime1100EventActivated = false;
    counter = 0;
    firstTimeLaunchGame = {};
}

}  // namespace Vantle::Scripts::Game::Analytics
