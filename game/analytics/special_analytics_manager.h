#pragma once
// The game's time- and progress-based analytics: play-time milestones, the level milestones of the
// first day and week, and the report of a level left half-way when the game was closed.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/reset_registry.h"

namespace Vantle::Scripts::Game::Analytics {

/// The level-finish values of the level being played, kept in the save file while it runs
/// ("CurrentGamePlayProgress"), so that a run killed mid-level is reported by the next one.
struct CurrentGamePlayProgress {
    int Level_number = 0;
    std::string Level_name;
    int Level_count = 0;
    std::string Result;
    int Time = 0;
    int Progress = 0;
    int Continue = 0;
    int Level_loop = 0;
    std::string Level_type;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CurrentGamePlayProgress, Level_number, Level_name, Level_count, Result,
                                   Time, Progress, Continue, Level_loop, Level_type)

/// Static; main thread only.
class SpecialAnalyticsManager {
public:
    /// Play-time milestones, seconds.
    static constexpr int Playtime500Seconds = 500;
    static constexpr int Playtime800Seconds = 800;
    static constexpr int Playtime1100Seconds = 1100;
    /// The play time is saved at least this often (seconds of play).
    static constexpr int SaveEverySeconds = 10;

    /// Launch method: fixes the first launch time, loads the play time and milestone flags, and
    /// connects to the player data's and level session's calls.
    static void Initialize();
    /// One more second of play time (the level session calls it every second).
    static void CheckPlayTimeEvent();
    /// Saves the play time.
    static void SaveTotalPlayTime();
    /// The level just completed may be a milestone of the first day or week.
    static void CheckLevelCompleteEvent();
    /// Stores the record of the level being played, or clears it when `isFinished`.
    static void SaveCurrentGamePlayProgress(bool isFinished);
    /// Reports a stored record as a level finish with result "game_closed", then clears it.
    static void CheckCurrentGamePlayProgress();
    /// The record of the level being played now (result "lose").
    static CurrentGamePlayProgress CurrentProgress();

    /// When the game was first launched on this installation.
    static Base::DateTime FirstTimeLaunchGame() { return firstTimeLaunchGame; }
    static int TotalPlayGameTime() { return totalPlayGameTime; }

    static void Reset();

private:
    static void Connect();

    static inline int totalPlayGameTime = 0;
    static inline bool playtime500EventActivated = false;
    static inline bool playtime800EventActivated = false;
    static inline bool playtime1100EventActivated = false;
    static inline int counter = 0;
    static inline Base::DateTime firstTimeLaunchGame{};
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("SpecialAnalyticsManager", &SpecialAnalyticsManager::Reset);
};

}  // namespace Vantle::Scripts::Game::Analytics
