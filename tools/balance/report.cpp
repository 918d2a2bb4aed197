/*
 * Folds the played tries into figures per level and turns these into CSV tables, a gnuplot curve
 * and a text verdict on the goals. FiguresByLevel is the step the rest leans on: it joins the
 * tries with the mixes from ReadMixes and returns the levels in ascending order, which DrawCurve
 * needs to find the last level and Summary to tell new mixes from repeated ones. Summary also
 * reads the raw tries, for enemy widths and the bot's defeats. A table that cannot be written
 * throws, while a failed drawing comes back as text.
 */
#include "tools/balance/report.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace Vantle::Tools::Balance {
namespace {

// Takes a copy because it sorts. An even count averages the middle two, so 10, 20, 40, 50 gives
// 30; an empty list gives 0, which callers must tell apart from a measured value.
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
    // Integer division puts level 10 in group 0 and level 11 in group 1, so levels must start at
    // 1.
    return (level - 1) / 10;
}

// The inverse of GroupOf: group 4 gives "41-50", even when only some of those levels were played.
std::string GroupName(int group) {
    return std::to_string(group * 10 + 1) + "-" + std::to_string(group * 10 + 10);
}

std::string YesNo(bool yes) {
    return yes ? "yes" : "no";
}

// The first try of each human run, and the tries it took to a win (6 for none).
void AddHumanRun(PlayerFigures& f, const std::vector<const RunSummary*>& tries) {
    ++f.runs;
    // Attempts count from 1, so 0 is free to mean that no try was won.
    int won = 0;
    for (const RunSummary* t : tries) {
        f.taps += t->taps;
        f.kills += t->kills;
        if (t->result == "win") {
            won = t->attempt;
        } else {
            // Counts lost tries, not lost runs: a run won at its third try adds two defeats here.
            ++f.defeats[t->failureCause.empty() ? "Unknown" : t->failureCause];
        }
    }
    // A win at try 3 adds nothing to firstTryWins and 3 to triesToWin; a run without a win adds 6,
    // one more than the default five tries.
    f.firstTryWins += won == 1;
    f.triesToWin += won ? won : 6;
}

// The kinds of the templates under `node` ("Enemies/Spider Robot" gives "Spider Robot").
void CollectKinds(const nlohmann::json& node, std::set<std::string>& kinds) {
    if (!node.is_object()) return;
    if (const auto t = node.find("template"); t != node.end() && t->is_string()) {
        const std::string path = t->get<std::string>();
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
        kinds.insert(path.substr(path.rfind('/') + 1));
    }
    if (const auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children) CollectKinds(child, kinds);
}

// Missing or oddly shaped components make a node no platform instead of an error, so other
// children of the location are passed over quietly.
bool IsPlatform(const nlohmann::json& node) {
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return false;
    return std::any_of(components->begin(), components->end(), [](const nlohmann::json& c) {
        return c.is_object() && c.value("type", "") == "PlatformManager";
    });
}

// Least-squares slope of `values` against 0, 1, 2, ...
double Slope(const std::vector<double>& values) {
    const double n = static_cast<double>(values.size());
    // With a single value the divisor below would be 1 * 0 - 0 * 0 = 0, so fewer than two values
    // count as flat.
    if (n < 2) return 0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double x = static_cast<double>(i);
        sx += x;
        sy += values[i];
        sxx += x * x;
        sxy += x * values[i];
    }
    // For 0.9, 0.7, 0.5 the sums are sx 3, sy 2.1, sxx 5, sxy 1.7, so the slope is (5.1 - 6.3) /
    // (15 - 9) = -0.2 a step.
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

}  // namespace

// Works in two passes, because a person's run is spread over several tries: the first counts bot
// and tapper runs at once and gathers human tries by run, the second judges each gathered run as a
// whole. Times and widths are kept raw until the end, since a median cannot be built up piece by
// piece.
std::vector<LevelFigures> FiguresByLevel(const std::vector<RunSummary>& runs,
                                         const std::map<int, std::vector<std::string>>& mixes) {
    std::map<int, LevelFigures> byLevel;
    std::map<int, std::vector<double>> botTimes, widths;
    // A human run's tries, by level, player and seed.
    std::map<std::tuple<int, std::string, int>, std::vector<const RunSummary*>> humanRuns;
    for (const RunSummary& run : runs) {
        LevelFigures& f = byLevel[run.level];
        f.level = run.level;
        const bool won = run.result == "win";
        // Widths come from every player's tries, as they measure the level's view and not who
        // plays it.
        widths[run.level].insert(widths[run.level].end(), run.enemyPx.begin(), run.enemyPx.end());
        if (run.player == "bot") {
            ++f.botRuns;
            f.botWins += won;
            // The strict comparison keeps the first seed met with the longest wait, so the summary
            // names a run that can be played again.
            if (run.longestWait > f.botLongestWait) {
                f.botLongestWait = run.longestWait;
                f.botLongestWaitSeed = run.seed;
            }
            // Lost runs count towards the median time too, with the game time they lasted.
            botTimes[run.level].push_back(run.gameTime);
        } else if (run.player == "tapper") {
            ++f.tapperRuns;
            f.tapperWins += won;
        } else {
            // Any other player lands here, so a "human20" run adds its widths but no first-try
            // figures, as only human15 and human30 are counted below. The pointers lead into
            // `runs`, which must stay unchanged until the second pass is done.
            humanRuns[{run.level, run.player, run.seed}].push_back(&run);
        }
    }
    for (const auto& [key, tries] : humanRuns) {
        LevelFigures& f = byLevel[std::get<0>(key)];
        if (std::get<1>(key) == "human15") AddHumanRun(f.human15, tries);
        if (std::get<1>(key) == "human30") AddHumanRun(f.human30, tries);
    }
    // Gives levels that were not played an entry as well, so that Summary knows the mixes of
    // earlier levels when only late ones were run.
    for (const auto& [level, mix] : mixes) byLevel[level].level = level;
    std::vector<LevelFigures> levels;
    for (auto& [level, f] : byLevel) {
        // A level without bot runs gets an empty list here and so a median of 0.
        f.botMedianTime = Median(botTimes[level]);
        if (!widths[level].empty()) f.enemyPx = Median(widths[level]);
        if (const auto m = mixes.find(level); m != mixes.end()) f.mix = m->second;
        levels.push_back(f);
    }
    return levels;
}

// A level whose file is missing, cannot be parsed or has no list of children is left out of the
// result, and the others are still read.
std::map<int, std::vector<std::string>> ReadMixes(const std::filesystem::path& locations, int from, int to) {
    std::map<int, std::vector<std::string>> mixes;
    for (int level = from; level <= to; ++level) {
        std::ifstream in(locations / ("Location " + std::to_string(level) + ".json"));
        if (!in) continue;
        // The last two arguments make a syntax error give a discarded value instead of an
        // exception, and let the file hold comments.
        const auto root = nlohmann::json::parse(in, nullptr, false, true);
        if (root.is_discarded() || !root.is_object() || !root.contains("children") ||
            !root["children"].is_array())
            continue;
        std::vector<std::string>& level_mixes = mixes[level];
        for (const auto& platform : root["children"]) {
            if (!IsPlatform(platform)) continue;
            // The set sorts the kinds and drops doubles, so platforms with the same kinds compare
            // equal as text: B, A, B and A, B both become "A+B".
            std::set<std::string> kinds;
            CollectKinds(platform, kinds);
            // Only a platform with an enemy on it is fought: the finish, a bare path, are no mix.
            const std::string text = platform.dump();
            // The opening quote in the search ties it to the start of a JSON string, so a path
            // with "Enemies/" further in does not count. The mix itself holds every template on
            // the platform, not just its enemies.
            if (text.find("\"Enemies/") == std::string::npos) continue;
            std::string mix;
            for (const std::string& k : kinds) mix += (mix.empty() ? "" : "+") + k;
            level_mixes.push_back(mix);
        }
    }
    return mixes;
}

void WriteCsv(const std::filesystem::path& file, const std::vector<RunSummary>& runs) {
    std::ofstream out(file);
    out << "level,player,seed,try,result,game_time,taps,ropes,kills,failure_cause\n";
    for (const RunSummary& r : runs)
        out << r.level << ',' << r.player << ',' << r.seed << ',' << r.attempt << ',' << r.result << ','
            << Fixed(r.gameTime, 2) << ',' << r.taps << ',' << r.ropes << ',' << r.kills << ','
            << r.failureCause << '\n';
    // A failed open leaves the stream failed through all later writes, so one look at the end
    // catches it.
    if (!out) throw std::runtime_error(file.string() + ": cannot write");
}

void WriteLevelsCsv(const std::filesystem::path& file, const std::vector<LevelFigures>& levels) {
    std::ofstream out(file);
    out << "level,bot_win_rate,bot_median_s,human15_first_try,human30_first_try,human30_tries,"
           "human30_taps_per_kill,human30_defeats,enemy_px,mix\n";
    for (const LevelFigures& f : levels) {
        // Levels that are here just for their mixes have no rates to show.
        if (!f.Played()) continue;
        std::string defeats, mix;
        // The map keeps causes in alphabetical order, giving a cell such as "Error:1 Unknown:2".
        for (const auto& [cause, count] : f.human30.defeats)
            defeats += (defeats.empty() ? "" : " ") + cause + ":" + std::to_string(count);
        for (const std::string& m : f.mix) mix += (mix.empty() ? "" : " | ") + m;
        out << f.level << ',' << Fixed(f.BotWinRate(), 3) << ',' << Fixed(f.botMedianTime, 2) << ','
            << Fixed(f.human15.FirstTryRate(), 3) << ',' << Fixed(f.human30.FirstTryRate(), 3) << ','
            << Fixed(f.human30.MeanTries(), 2) << ',' << Fixed(f.human30.TapsPerKill(), 2) << ",\"" << defeats
            << "\"," << Fixed(f.enemyPx, 1) << ",\"" << mix << "\"\n";
    }
    if (!out) throw std::runtime_error(file.string() + ": cannot write");
}

// Writes the data and the gnuplot script beside the picture, as balance.dat and balance.gp for
// balance.png, and leaves both there so the curve can be drawn again by hand. Returns an empty
// string when gnuplot succeeds, otherwise a message for the summary.
std::string DrawCurve(const std::filesystem::path& png, const std::vector<LevelFigures>& levels,
                      const Goals& goals) {
    const std::filesystem::path data = std::filesystem::path(png).replace_extension(".dat");
    const std::filesystem::path script = std::filesystem::path(png).replace_extension(".gp");
    {
        // The block around this stream closes the file before gnuplot comes to read it.
        std::ofstream out(data);
        // The plot command picks columns by number: 2 bot rate, 3 tapper rate, 4 median time, 5
        // and 6 the two humans. A change of order here must be made there too.
        out << "# level bot_win_rate tapper_win_rate bot_median_time_s human15_first_try "
               "human30_first_try\n";
        for (const LevelFigures& f : levels)
            if (f.Played())
                out << f.level << ' ' << Fixed(f.BotWinRate(), 3) << ' ' << Fixed(f.TapperWinRate(), 3) << ' '
                    << Fixed(f.botMedianTime, 2) << ' ' << Fixed(f.human15.FirstTryRate(), 3) << ' '
                    << Fixed(f.human30.FirstTryRate(), 3) << '\n';
    }
    // The tapper's column is written in any case, as zeros without such runs; this decides whether
    // its line is drawn.
    const bool tapper = std::any_of(levels.begin(), levels.end(), [](const auto& f) { return f.tapperRuns; });
    // The levels come in ascending order, so the last one bounds the x axis; 1 keeps the range
    // valid when there are none.
    int last = levels.empty() ? 1 : levels.back().level;
    std::ofstream gp(script);
    // Rates use the left axis and times the right one, so the time goal is placed with "second"
    // and the rate goals with "first". The dashed dividers stand at 10.5, 20.5 and so on, between
    // the last level of one group and the first of the next.
    gp << "set terminal pngcairo size 1400,600 font 'DejaVu Sans,11'\n"
       << "set output '" << png.string() << "'\n"
       << "set title 'Difficulty curve: the bot and a person (15 and 30 px of scatter) on every level'\n"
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
       << "set arrow from graph 0, first " << goals.human30Rate << " to graph 1, first " << goals.human30Rate
       << " nohead dt 2 lc rgb '#6a1b9a'\n"
       << "set arrow from graph 0, second " << goals.maxMedianTime << " to graph 1, second "
       << goals.maxMedianTime << " nohead dt 2 lc rgb '#c62828'\n"
       << "plot '" << data.string()
       << "' using 1:4 axes x1y2 with boxes lc rgb '#ef9a9a' title 'bot median time (s)', \\\n"
       << "     '' using 1:2 with linespoints pt 7 ps 0.6 lw 2 lc rgb '#2e7d32' title 'bot win rate', \\\n"
       << "     '' using 1:5 with linespoints pt 9 ps 0.6 lw 2 lc rgb '#ef6c00' title 'human 15 px, first "
          "try', \\\n"
       << "     '' using 1:6 with linespoints pt 11 ps 0.6 lw 2 lc rgb '#6a1b9a' title 'human 30 px, first "
          "try'"
       << (tapper ? ", \\\n     '' using 1:3 with linespoints pt 5 ps 0.5 lw 2 lc rgb '#1565c0' title "
                    "'random tapper win rate'\n"
                  : "\n");
    // Closed by hand because gnuplot runs while this stream is still in scope and would otherwise
    // find the script partly in the buffer.
    gp.close();
    const std::string command = "gnuplot '" + script.string() + "' 2>&1";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        // The exit status decides, not the output: warnings from a successful run are dropped. A
        // pipe that could not be opened ends in the message below as well.
        if (pclose(pipe) == 0) return "";
    }
    return "gnuplot could not draw " + png.string() +
           " (is gnuplot-nox installed? tools/setup.sh installs it)" + (output.empty() ? "" : ": " + output);
}

// Each section appears only if its player or its data is there, and a section left out does not
// touch goalsMet. What goes straight to `out` is information; what goes through goal() counts
// towards the verdict.
std::string Summary(const std::vector<LevelFigures>& levels, const std::vector<RunSummary>& runs,
                    const Goals& goals, bool& goalsMet) {
    std::ostringstream out;
    goalsMet = true;
    // One missed goal turns goalsMet false for good. The misses are printed whether or not the
    // goal is met, so a goal that allows a few exceptions still names them.
    auto goal = [&](const std::string& text, bool met, const std::vector<std::string>& misses = {}) {
        out << text << ": " << YesNo(met) << '\n';
        for (const std::string& m : misses) out << "  " << m << '\n';
        goalsMet = goalsMet && met;
    };
    const bool bot = std::any_of(levels.begin(), levels.end(), [](const auto& f) { return f.botRuns; });
    const bool human15 =
        std::any_of(levels.begin(), levels.end(), [](const auto& f) { return f.human15.runs; });
    const bool human30 =
        std::any_of(levels.begin(), levels.end(), [](const auto& f) { return f.human30.runs; });

    if (bot) {
        std::vector<std::string> weak, slow;
        double longest = 0;
        int longestLevel = 0, longestSeed = 0;
        for (const LevelFigures& f : levels) {
            // The check of botRuns keeps levels known only by their mixes from being listed as
            // lost.
            if (f.botRuns && f.BotWinRate() < goals.botWinRate)
                weak.push_back("level " + std::to_string(f.level) + " (" + Fixed(f.BotWinRate() * 100, 0) +
                               "%)");
            if (f.botMedianTime > goals.maxMedianTime)
                slow.push_back("level " + std::to_string(f.level) + " (" + Fixed(f.botMedianTime, 1) + " s)");
            // Zero is the starting mark, so longestLevel stays 0 when no wait was recorded and the
            // line below then names no place.
            if (f.botLongestWait > longest) {
                longest = f.botLongestWait;
                longestLevel = f.level;
                longestSeed = f.botLongestWaitSeed;
            }
        }
        goal("Bot wins every level on at least " + Fixed(goals.botWinRate * 100, 0) + "% of seeds",
             weak.empty(), weak);
        goal("No level's median time over " + Fixed(goals.maxMedianTime, 0) + " s", slow.empty(), slow);
        goal("Bot's longest wait without a tap " + Fixed(longest, 1) + " s" +
                 (longestLevel ? " (level " + std::to_string(longestLevel) + " seed " +
                                     std::to_string(longestSeed) + ")"
                               : "") +
                 ", at most " + Fixed(goals.maxBotWait, 0) + " s",
             longest <= goals.maxBotWait);
    }
    if (human30) {
        std::vector<std::string> easy, any;
        std::map<int, std::vector<const LevelFigures*>> groups;
        for (const LevelFigures& f : levels) {
            if (!f.human30.runs) continue;
            groups[GroupOf(f.level)].push_back(&f);
            const std::string miss =
                "level " + std::to_string(f.level) + " (" + Fixed(f.human30.FirstTryRate(), 2) + ")";
            // The two checks are independent, so an early level can be listed under both goals.
            if (f.level <= goals.easyLevels && f.human30.FirstTryRate() < goals.human30EasyRate)
                easy.push_back(miss);
            if (f.human30.FirstTryRate() < goals.human30Rate) any.push_back(miss);
        }
        goal("Human 30 px wins levels 1-" + std::to_string(goals.easyLevels) + " at the first try at least " +
                 Fixed(goals.human30EasyRate, 2) + " of the time",
             easy.empty(), easy);
        goal("Human 30 px wins every level at the first try at least " + Fixed(goals.human30Rate, 2) +
                 " of the time",
             any.empty(), any);
        // The group's lowest first try at its end, and the group means.
        int atEnd = 0, judgedGroups = 0;
        std::vector<std::string> notAtEnd;
        std::vector<double> means;
        std::map<int, double> meanOf;
        std::string meansText;
        for (const auto& [group, members] : groups) {
            // A group is judged by where its lowest rate falls only with its last two levels played.
            const bool whole = std::count_if(members.begin(), members.end(), [](const LevelFigures* f) {
                                   // Picks the 9th and 10th level of a group: level 19 gives 18 %
                                   // 10 = 8 and level 20 gives 9, while level 18 gives 7.
                                   return (f->level - 1) % 10 >= 8;
                               }) == 2;
            // No rate reaches 2, so the first member always replaces it.
            double lowest = 2, sum = 0;
            for (const LevelFigures* f : members) {
                lowest = std::min(lowest, f->human30.FirstTryRate());
                sum += f->human30.FirstTryRate();
            }
            bool end = false;
            // The exact comparison holds because `lowest` is a copy of one of these rates. A tie
            // goes in the group's favour: if its 3rd and 9th level share the lowest rate, it
            // counts as being at the end.
            for (const LevelFigures* f : members)
                if (f->human30.FirstTryRate() == lowest && (f->level - 1) % 10 >= 8) end = true;
            // Groups without both last levels are left out of this count but still add to the
            // means below.
            judgedGroups += whole;
            atEnd += whole && end;
            if (whole && !end) notAtEnd.push_back("group " + GroupName(group));
            means.push_back(sum / static_cast<double>(members.size()));
            meanOf[group] = means.back();
            meansText += " " + GroupName(group) + ": " + Fixed(means.back(), 2);
        }
        // Seven of the nine groups; of fewer groups judged, all but two.
        const int needed = std::max(0, std::min(goals.peakAtEndGroups, judgedGroups - 2));
        // With four groups judged two must fit, with three one, and with one or two none; the test
        // for judgedGroups above 0 stops the goal from being met with nothing judged.
        goal("Human 30 px: the group's lowest first-try rate at its 9th or 10th level in " +
                 std::to_string(atEnd) + " of " + std::to_string(judgedGroups) + " groups judged (at least " +
                 std::to_string(needed) + ")",
             judgedGroups > 0 && atEnd >= needed, notAtEnd);
        // Groups 4 and up hold levels from 41, groups 0 to 2 levels 1-30; levels 31-40 are
        // compared with neither. If either side was not played, there is no pair to fail.
        bool lateBelowEarly = true;
        for (const auto& [late, lateMean] : meanOf)
            for (const auto& [early, earlyMean] : meanOf)
                if (late >= 4 && early <= 2 && lateMean >= earlyMean) lateBelowEarly = false;
        // The steps are the groups played, not their numbers, so a gap between groups counts as a
        // single step.
        const double slope = Slope(means);
        out << "Human 30 px first-try mean by group:" << meansText << '\n';
        // With a single group the slope is 0 and this goal is reported as missed.
        goal("The group means fall: slope " + Fixed(slope, 3) +
                 " below zero and each of groups 41-90 below each of groups 1-30",
             groups.size() > 1 && slope < 0 && lateBelowEarly);
        std::map<std::string, int> causes;
        for (const LevelFigures& f : levels)
            for (const auto& [cause, count] : f.human30.defeats) causes[cause] += count;
        if (!causes.empty()) {
            out << "What beat the human at 30 px:";
            for (const auto& [cause, count] : causes) out << ' ' << cause << ' ' << count;
            out << '\n';
        }
    }
    if (human15) {
        std::vector<std::string> weak;
        for (const LevelFigures& f : levels)
            if (f.human15.runs && f.human15.FirstTryRate() < goals.human15Rate)
                weak.push_back("level " + std::to_string(f.level) + " (" +
                               Fixed(f.human15.FirstTryRate(), 2) + ")");
        goal("Human 15 px wins every level at the first try at least " + Fixed(goals.human15Rate, 2) +
                 " of the time",
             weak.empty(), weak);
    }
    // Enemies on screen, by group.
    std::map<int, std::vector<double>> widths;
    // Pools the single widths of all tries, so a group's median is not a median of level medians
    // and levels with more samples weigh more.
    for (const RunSummary& r : runs)
        widths[GroupOf(r.level)].insert(widths[GroupOf(r.level)].end(), r.enemyPx.begin(), r.enemyPx.end());
    std::string widthText;
    bool wide = true, anyWidth = false;
    for (const auto& [group, values] : widths) {
        // A group whose tries recorded no widths would otherwise show a median of 0 and fail the
        // goal.
        if (values.empty()) continue;
        anyWidth = true;
        const double px = Median(values);
        wide = wide && px >= goals.minEnemyPx;
        widthText += " " + GroupName(group) + ": " + Fixed(px, 1);
    }
    if (anyWidth) {
        out << "enemy_px (median width of an enemy's main body at the fighting spot) by group:" << widthText
            << '\n';
        goal("enemy_px at least " + Fixed(goals.minEnemyPx, 0) + " in every group", wide);
    }
    // New mixes late in the ladder.
    std::set<std::string> seen;
    std::vector<std::string> repeats;
    bool judged = false;
    // Needs the levels in ascending order, since `seen` stands for all the levels before this one.
    // One new mix is enough: with "A+B" seen, a level holding "A+B" and "C" is fresh.
    for (const LevelFigures& f : levels) {
        if (f.mix.empty()) continue;
        bool fresh = false;
        for (const std::string& m : f.mix) fresh = fresh || !seen.count(m);
        if (f.level >= goals.newMixFrom && f.Played()) {
            judged = true;
            if (!fresh) repeats.push_back("level " + std::to_string(f.level) + " repeats earlier mixes");
        }
        // Added after the judgement, or each level would find its own mixes already seen; levels
        // that were not played add theirs too.
        seen.insert(f.mix.begin(), f.mix.end());
    }
    if (judged)
        goal("Every level from " + std::to_string(goals.newMixFrom) +
                 " on has a platform whose mix no earlier level has",
             repeats.empty(), repeats);
    // Runs whose process failed show up here under the cause "Error", which PlayAll's runs carry
    // when the game did not end cleanly.
    std::map<std::string, int> causes;
    for (const RunSummary& r : runs)
        if (r.player == "bot" && r.result != "win") ++causes[r.failureCause];
    if (!causes.empty()) {
        out << "What beat the bot:";
        for (const auto& [cause, count] : causes) out << ' ' << cause << " " << count;
        out << '\n';
    }
    std::map<int, std::pair<int, int>> tapperByGroup;  // wins, runs
    for (const LevelFigures& f : levels) {
        if (!f.tapperRuns) continue;
        // Wins and runs are summed before dividing, so 3 wins in 40 runs of a group give 7.5%.
        // Levels without tapper runs are skipped above, which keeps the divisor from being 0.
        tapperByGroup[GroupOf(f.level)].first += f.tapperWins;
        tapperByGroup[GroupOf(f.level)].second += f.tapperRuns;
    }
    if (!tapperByGroup.empty()) {
        out << "Random tapper win rate by group of ten:";
        for (const auto& [group, figures] : tapperByGroup)
            out << ' ' << GroupName(group) << ": " << Fixed(100.0 * figures.first / figures.second, 1) << '%';
        out << '\n';
    }
    // Each level counts once, however many seeds it had; the "longest" printed is the slowest
    // level's median, not the longest single run.
    std::vector<double> medians;
    for (const LevelFigures& f : levels)
        if (f.botRuns) medians.push_back(f.botMedianTime);
    if (!medians.empty())
        out << "Bot median time per level: " << Fixed(Median(medians), 1) << " s (longest "
            << Fixed(*std::max_element(medians.begin(), medians.end()), 1) << " s)\n";
    return out.str();
}

}  // namespace Vantle::Tools::Balance
