/*
 * Turns finished runs into the balancing report. FiguresByLevel condenses them to one entry per
 * level, which DrawCurve plots with gnuplot and Summary measures against the goals. WriteCsv
 * stores the single runs, and Summary also goes back to them to count what the bot lost to.
 */
#include "tools/balance/report.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace Vantle::Tools::Balance {
namespace {

// Takes a copy because it sorts. An even count averages the middle two, so 1, 2, 3, 4 gives 2.5;
// an empty list gives 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A group of ten as the menu shows it: levels 1-10, 11-20, ...
int GroupOf(int level) {
    // Counts from zero: level 10 gives 0 and level 11 gives 1.
    return (level - 1) / 10;
}

}  // namespace

// Gathers in a map keyed by level, so the result is in ascending order however the runs are
// sorted. DrawCurve relies on that when it takes the last entry as the highest level.
std::vector<LevelFigures> FiguresByLevel(const std::vector<RunSummary>& runs) {
    std::map<int, LevelFigures> byLevel;
    std::map<int, std::vector<double>> botTimes;
    for (const RunSummary& run : runs) {
        LevelFigures& f = byLevel[run.level];
        f.level = run.level;
        // Any other result, "error" included, still counts as a run and so lowers the win rate.
        const bool won = run.result == "win";
        if (run.player == "bot") {
            ++f.botRuns;
            f.botWins += won;
            // Times of lost runs go in too, so the median covers all of the bot's runs on the
            // level.
            botTimes[run.level].push_back(run.gameTime);
        } else {
            ++f.tapperRuns;
            f.tapperWins += won;
        }
    }
    std::vector<LevelFigures> levels;
    for (auto& [level, f] : byLevel) {
        // A level the bot did not play gets an empty list here and therefore a median of 0.
        f.botMedianTime = Median(botTimes[level]);
        levels.push_back(f);
    }
    return levels;
}

void WriteCsv(const std::filesystem::path& file, const std::vector<RunSummary>& runs) {
    std::ofstream out(file);
    out << "level,player,seed,result,game_time,taps,ropes,kills,failure_cause\n";
    for (const RunSummary& r : runs)
        out << r.level << ',' << r.player << ',' << r.seed << ',' << r.result << ',' << Fixed(r.gameTime, 2)
            << ',' << r.taps << ',' << r.ropes << ',' << r.kills << ',' << r.failureCause << '\n';
    // A failed open puts the stream in an error state that lasts, so one check after the rows is
    // enough to notice it.
    if (!out) throw std::runtime_error(file.string() + ": cannot write");
}

// Returns an empty string when the picture was drawn and a message otherwise, so that a failing
// gnuplot costs the caller only the picture. The data and script files stay beside the png.
std::string DrawCurve(const std::filesystem::path& png, const std::vector<LevelFigures>& levels,
                      const Goals& goals) {
    const std::filesystem::path data = std::filesystem::path(png).replace_extension(".dat");
    const std::filesystem::path script = std::filesystem::path(png).replace_extension(".gp");
    {
        // The enclosing block closes this file before gnuplot gets to read it.
        std::ofstream out(data);
        out << "# level bot_win_rate tapper_win_rate bot_median_time_s\n";
        for (const LevelFigures& f : levels)
            out << f.level << ' ' << Fixed(f.BotWinRate(), 3) << ' ' << Fixed(f.TapperWinRate(), 3) << ' '
                << Fixed(f.botMedianTime, 2) << '\n';
    }
    // With no levels the value 1 still gives gnuplot a valid x range, 0.5 to 1.5.
    int last = levels.empty() ? 1 : levels.back().level;
    std::ofstream gp(script);
    // Win rates belong to the left axis and times to the right one, which is why one goal line is
    // placed in "first" and the other in "second" coordinates. The loop draws the group borders
    // between levels: with 90 as the last level they stand at 10.5, 20.5 and so on. The column
    // numbers in the plot command must match the order written to the data file.
    gp << "set terminal pngcairo size 1400,600 font 'DejaVu Sans,11'\n"
       << "set output '" << png.string() << "'\n"
       << "set title 'Difficulty curve: the bot and a random tapper on every level'\n"
       << "set xlabel 'level'\nset xrange [0.5:" << last + 0.5 << "]\n"
       << "set ylabel 'win rate'\nset yrange [0:1.05]\nset ytics nomirror\n"
       << "set y2label 'bot median time (s)'\nset y2range [0:*]\nset y2tics\n"
       << "set key outside bottom center horizontal\nset grid ytics\n"
       << "set style fill transparent solid 0.35 noborder\n"
       // The groups of ten the menu counts, and the goals.
       << "do for [g=10:" << last
       << ":10] { set arrow from g+0.5, graph 0 to g+0.5, graph 1 nohead dt 3 lc rgb '#999999' }\n"
       << "set arrow from graph 0, first " << goals.botWinRate << " to graph 1, first " << goals.botWinRate
       << " nohead dt 2 lc rgb '#2e7d32'\n"
       << "set arrow from graph 0, second " << goals.maxMedianTime << " to graph 1, second "
       << goals.maxMedianTime << " nohead dt 2 lc rgb '#c62828'\n"
       << "plot '" << data.string()
       << "' using 1:4 axes x1y2 with boxes lc rgb '#ef9a9a' title 'bot median time (s)', \\\n"
       << "     '' using 1:2 with linespoints pt 7 ps 0.6 lw 2 lc rgb '#2e7d32' title 'bot win rate', \\\n"
       << "     '' using 1:3 with linespoints pt 5 ps 0.5 lw 2 lc rgb '#1565c0' title 'random tapper win "
          "rate'\n";
    // The stream is still in scope, so it has to be closed by hand to get the whole script onto
    // disk before gnuplot starts.
    gp.close();
    // Sends gnuplot's error text into the pipe too, so that it can be quoted in the message.
    const std::string command = "gnuplot '" + script.string() + "' 2>&1";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        // pclose waits for the command and returns its status; 0 means success. A missing gnuplot
        // shows up here, since popen itself starts only the shell.
        if (pclose(pipe) == 0) return "";
    }
    return "gnuplot could not draw " + png.string() +
           " (is gnuplot-nox installed? tools/setup.sh installs it)" + (output.empty() ? "" : ": " + output);
}

// Builds the text and sets goalsMet from the same lists of weak and slow levels that it prints, so
// the verdict and the report agree.
std::string Summary(const std::vector<LevelFigures>& levels, const std::vector<RunSummary>& runs,
                    const Goals& goals, bool& goalsMet) {
    std::ostringstream out;
    goalsMet = true;
    std::vector<std::string> weak, slow;
    std::map<int, std::pair<int, int>> tapperByGroup;  // wins, runs
    for (const LevelFigures& f : levels) {
        // A level without bot runs has no win rate to judge and is not listed as weak.
        if (f.botRuns && f.BotWinRate() < goals.botWinRate)
            weak.push_back(std::to_string(f.level) + " (" + Fixed(f.BotWinRate() * 100, 0) + "%)");
        // Only a median above the limit is slow; one exactly on it passes.
        if (f.botMedianTime > goals.maxMedianTime)
            slow.push_back(std::to_string(f.level) + " (" + Fixed(f.botMedianTime, 1) + " s)");
        // Bound by reference, so the sums build up in the map. The group gets an entry even when
        // it has no tapper runs.
        auto& [wins, count] = tapperByGroup[GroupOf(f.level)];
        wins += f.tapperWins;
        count += f.tapperRuns;
    }
    std::map<std::string, int> causes;
    for (const RunSummary& r : runs)
        if (r.player == "bot" && r.result != "win") ++causes[r.failureCause];

    out << "Bot wins every level on at least " << Fixed(goals.botWinRate * 100, 0)
        << "% of seeds: " << (weak.empty() ? "yes" : "no") << '\n';
    for (const std::string& w : weak) out << "  level " << w << '\n';
    out << "No level's median time over " << Fixed(goals.maxMedianTime, 0)
        << " s: " << (slow.empty() ? "yes" : "no") << '\n';
    for (const std::string& s : slow) out << "  level " << s << '\n';
    if (!causes.empty()) {
        out << "What beat the bot:";
        for (const auto& [cause, count] : causes) out << ' ' << cause << " " << count;
        out << '\n';
    }
    // A rate cannot be negative, so -1 marks that no group has been seen yet.
    double first = -1, lastRate = -1;
    bool anyTapper = false;
    out << "Random tapper win rate by group of ten:";
    for (const auto& [group, figures] : tapperByGroup) {
        // Skips groups the tapper did not play, which would otherwise divide by zero.
        if (!figures.second) continue;
        anyTapper = true;
        const double rate = static_cast<double>(figures.first) / figures.second;
        if (first < 0) first = rate;
        lastRate = rate;
        out << ' ' << group * 10 + 1 << '-' << group * 10 + 10 << ": " << Fixed(rate * 100, 1) << '%';
    }
    out << '\n';
    // Compares just the two ends: 40% in the first group and 12% in the last is a fall, whatever
    // the groups between do. Equal rates are not.
    const bool falls = anyTapper && tapperByGroup.size() > 1 && lastRate < first;
    if (anyTapper)
        out << "The tapper's win rate falls from the first group to the last: " << (falls ? "yes" : "no")
            << '\n';
    std::vector<double> medians;
    for (const LevelFigures& f : levels) medians.push_back(f.botMedianTime);
    // On an empty list max_element returns the end iterator, which must not be dereferenced.
    if (!medians.empty()) {
        const double longest = *std::max_element(medians.begin(), medians.end());
        out << "Bot median time per level: " << Fixed(Median(medians), 1) << " s (longest "
            << Fixed(longest, 1) << " s)\n";
    }
    // The tapper's fall is required only when the tapper played and there are at least two groups
    // to compare.
    goalsMet = weak.empty() && slow.empty() && (!anyTapper || tapperByGroup.size() < 2 || falls);
    return out.str();
}

}  // namespace Vantle::Tools::Balance
