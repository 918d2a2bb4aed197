#pragma once
// The balancing report's three outputs: every run as a CSV row, the difficulty curve as a picture,
// and a short text that says whether the ladder meets its goals.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/balance/trace_summary.h"

namespace Vantle::Tools::Balance {

/// The figures of one level over all its seeds.
struct LevelFigures {
    int level = 0;
    int botRuns = 0, botWins = 0, tapperRuns = 0, tapperWins = 0;
    /// Median game time of the bot's runs, in seconds.
    double botMedianTime = 0;
    double BotWinRate() const { return botRuns ? static_cast<double>(botWins) / botRuns : 0; }
    double TapperWinRate() const { return tapperRuns ? static_cast<double>(tapperWins) / tapperRuns : 0; }
};

/// The goals the ladder is held to.
struct Goals {
    double botWinRate = 0.95;
    double maxMedianTime = 60;
};

/// Per level, in level order, from `runs`.
std::vector<LevelFigures> FiguresByLevel(const std::vector<RunSummary>& runs);

/// Writes `runs` as CSV: level, player, seed, result, game time, taps, ropes, kills, failure cause.
void WriteCsv(const std::filesystem::path& file, const std::vector<RunSummary>& runs);

/// Draws the difficulty curve with gnuplot into `png` (its data and script are written beside it).
/// Returns an empty string, or why the picture could not be drawn.
std::string DrawCurve(const std::filesystem::path& png, const std::vector<LevelFigures>& levels,
                      const Goals& goals);

/// The text summary; `goalsMet` tells whether every goal holds.
std::string Summary(const std::vector<LevelFigures>& levels, const std::vector<RunSummary>& runs,
                    const Goals& goals, bool& goalsMet);

}  // namespace Vantle::Tools::Balance
