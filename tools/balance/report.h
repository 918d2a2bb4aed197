#pragma once
// The balancing report's outputs: every try as a CSV row, one row per level, the difficulty curve as
// a picture, and a short text that says whether the ladder meets its goals.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/balance/trace_summary.h"

namespace Vantle::Tools::Balance {

/// How one kind of player fared at one level over all its seeds.
struct PlayerFigures {
    /// Runs (seeds) played, and those won at the first try.
    int runs = 0, firstTryWins = 0;
    /// Tries to the win, summed over the runs (6 for a run with no win).
    int triesToWin = 0;
    int taps = 0, kills = 0;
    /// What beat the character, by cause, over every try.
    std::map<std::string, int> defeats;
    double FirstTryRate() const { return runs ? static_cast<double>(firstTryWins) / runs : 0; }
    double MeanTries() const { return runs ? static_cast<double>(triesToWin) / runs : 0; }
    double TapsPerKill() const { return kills ? static_cast<double>(taps) / kills : 0; }
};

/// The figures of one level over all its seeds.
struct LevelFigures {
    int level = 0;
    int botRuns = 0, botWins = 0, tapperRuns = 0, tapperWins = 0;
    /// Median game time of the bot's runs, in seconds.
    double botMedianTime = 0;
    /// The bot's longest wait at a fighting spot without a tap, over its runs, in seconds.
    double botLongestWait = 0;
    /// The seed of the run with that wait, so that it can be played again.
    int botLongestWaitSeed = 0;
    PlayerFigures human15, human30;
    /// The median width on screen of the enemies at the fighting spots (pixels of a 540 x 960
    /// view); -1 when no run measured it.
    double enemyPx = -1;
    /// The kinds on each platform ("Saw+Standing Humanoid"), in platform order.
    std::vector<std::string> mix;
    /// False for a level known only by its mix (not played in this report).
    bool Played() const { return botRuns || tapperRuns || human15.runs || human30.runs; }
    double BotWinRate() const { return botRuns ? static_cast<double>(botWins) / botRuns : 0; }
    double TapperWinRate() const { return tapperRuns ? static_cast<double>(tapperWins) / tapperRuns : 0; }
};

/// The goals the ladder is held to.
struct Goals {
    double botWinRate = 0.95;
    double maxMedianTime = 60;
    double maxBotWait = 5;
    /// Human at 30 px: first-try rate on levels 1 to `easyLevels`, and on every level.
    int easyLevels = 5;
    double human30EasyRate = 0.9;
    double human30Rate = 0.35;
    /// Groups (of nine) whose lowest first-try rate must be at their 9th or 10th level.
    int peakAtEndGroups = 7;
    double human15Rate = 0.6;
    double minEnemyPx = 30;
    /// Levels from this one on each bring a platform whose mix no earlier level has.
    int newMixFrom = 63;
};

/// The figures per level, in level order, from every try in `runs`; `mixes` gives each level's
/// platform mixes (a level in `mixes` that was not played is there with its mix alone, so that a
/// later level's mix is judged against every earlier one).
std::vector<LevelFigures> FiguresByLevel(const std::vector<RunSummary>& runs,
                                         const std::map<int, std::vector<std::string>>& mixes = {});

/// Each platform's mix of kinds in "Location N.json" under `locations`, for levels `from` to `to`:
/// the kinds of the templates placed on it (enemies, hazards, obstacles), sorted and joined by "+".
/// A level whose file is missing or unreadable is left out.
std::map<int, std::vector<std::string>> ReadMixes(const std::filesystem::path& locations, int from, int to);

/// Writes `runs` as CSV, one row a try: level, player, seed, try, result, game time, taps, ropes,
/// kills, failure cause.
void WriteCsv(const std::filesystem::path& file, const std::vector<RunSummary>& runs);

/// Writes one row a level: level, bot_win_rate, bot_median_s, human15_first_try, human30_first_try,
/// human30_tries, human30_taps_per_kill, human30_defeats, enemy_px, mix.
void WriteLevelsCsv(const std::filesystem::path& file, const std::vector<LevelFigures>& levels);

/// Draws the difficulty curve with gnuplot into `png` (its data and script are written beside it).
/// Returns an empty string, or why the picture could not be drawn.
std::string DrawCurve(const std::filesystem::path& png, const std::vector<LevelFigures>& levels,
                      const Goals& goals);

/// The text summary: each goal with yes or no; `goalsMet` tells whether every goal holds.
std::string Summary(const std::vector<LevelFigures>& levels, const std::vector<RunSummary>& runs,
                    const Goals& goals, bool& goalsMet);

}  // namespace Vantle::Tools::Balance
