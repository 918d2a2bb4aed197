// The balancing report: the bot's run is judged by its first result (its retry after a loss does not
// turn it into a win), a person's run by its tries, and the summary holds the ladder to its goals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "tools/balance/report.h"
#include "tools/balance/trace_summary.h"

namespace Vantle::Testing {
namespace {

namespace fs = std::filesystem;
using namespace Tools::Balance;

// A run that the tests below count as a plain success: won after 20 s, with level and seed chosen
// by the caller.
RunSummary BotWin(int level, int seed) {
    RunSummary run;
    run.level = level;
    run.player = "bot";
    run.seed = seed;
    run.result = "win";
    run.gameTime = 20;
    return run;
}

// Passes the trace through a real file, because `ReadTrace` takes a path. The random number in the
// name keeps test processes that run side by side from writing to the same file.
RunSummary Read(const std::string& trace) {
    const fs::path file =
        fs::temp_directory_path() / ("vantle-balance-" + std::to_string(std::random_device{}()));
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // `ReadTrace` opens the file.
    std::ofstream(file) << trace;
    RunSummary run;
    ReadTrace(file, run);
    fs::remove(file);
    return run;
}

TEST(BalanceReport, ARunCountsItsFirstResultAndWhatLedToIt) {
    // Put before the cases with play: a tap at 0.1 while still in the menu, then play from 0.5.
    // Expected times are therefore 0.5 less than those in the trace (a result at 10.5 gives 10),
    // and the menu tap is missing from the expected counts.
    const std::string menu = R"({"event":"tap","time":0.1})"
                             "\n"
                             R"({"event":"state","state":"Menu","time":0.0})"
                             "\n"
                             R"({"event":"state","state":"Game","time":0.5})"
                             "\n";
    struct Case {
        const char* what;
        std::string trace;
        const char* result;
        const char* cause;
        double time;
        int taps, ropes, kills;
    };
    // The loss takes its cause from the defeat event and its time from the result at 4.5, so 4;
    // the win at 30 must change neither. The third case has no result event: it ends as a timeout
    // at 60.5 - 0.5 = 60, and the line that is not JSON must not stop the reading. With no event
    // at all the run is an error, not a timeout.
    const Case cases[] = {
        {"a win",
         menu + R"({"event":"tap","time":1})"
                "\n"
                R"({"event":"tap","time":1.2})"
                "\n"
                R"({"event":"rope_connected","time":1.4})"
                "\n"
                R"({"event":"kill","time":2})"
                "\n"
                R"({"event":"level_result","result":"complete","time":10.5})"
                "\n",
         "win", "", 10, 2, 1, 1},
        {"a loss, then a won retry",
         menu + R"({"event":"player_defeated","cause":"EnemyAttack","time":4})"
                "\n"
                R"({"event":"level_result","result":"failed","time":4.5})"
                "\n"
                R"({"event":"level_result","result":"complete","time":30})"
                "\n",
         "loss", "EnemyAttack", 4, 0, 0, 0},
        {"no result in time",
         menu + R"({"event":"tap","time":60.5})"
                "\n"
                "not json\n",
         "timeout", "Timeout", 60, 1, 0, 0},
        {"an empty trace", "", "error", "Error", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunSummary run = Read(c.trace);
        EXPECT_EQ(run.result, c.result);
        EXPECT_EQ(run.failureCause, c.cause);
        EXPECT_DOUBLE_EQ(run.gameTime, c.time);
        EXPECT_EQ(run.taps, c.taps) << "taps before play do not count";
        EXPECT_EQ(run.ropes, c.ropes);
        EXPECT_EQ(run.kills, c.kills);
    }
}

TEST(BalanceReport, TheSummaryHoldsTheLadderToItsGoals) {
    // Two groups of ten, two seeds each: level 1 won by the bot on one seed of two and slow, the
    // tapper winning in the first group only.
    std::vector<RunSummary> runs;
    // Four levels, two seeds and two players give 16 runs. The levels fall on both sides of the
    // border between the groups 1-10 and 11-20.
    for (int level : {1, 2, 11, 12})
        for (int seed : {1, 2}) {
            RunSummary bot;
            bot.level = level;
            bot.player = "bot";
            bot.seed = seed;
            // `&&` binds tighter than `?:`, so the timeout applies to level 1 with seed 2 and to
            // no other run.
            bot.result = level == 1 && seed == 2 ? "timeout" : "win";
            // Both seeds of level 1 get 70, so the median is 70 whichever way the two are ordered.
            bot.gameTime = level == 1 ? 70 : 20;
            RunSummary tapper = bot;
            tapper.player = "tapper";
            // The tapper wins levels 1 and 2 on seed 1: two of four runs in the first group, which
            // is the 50.0% expected below, and none of four in the second.
            tapper.result = level < 10 && seed == 1 ? "win" : "loss";
            runs.push_back(bot);
            runs.push_back(tapper);
        }
    const auto levels = FiguresByLevel(runs);
    // An assertion that ends the test, since the lines after it index into `levels`.
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_DOUBLE_EQ(levels[0].BotWinRate(), 0.5);
    EXPECT_DOUBLE_EQ(levels[0].TapperWinRate(), 0.5);
    EXPECT_DOUBLE_EQ(levels[0].botMedianTime, 70);
    // Starts as true so that the check below proves `Summary` cleared it.
    bool met = true;
    std::string text = Summary(levels, runs, Goals{}, met);
    EXPECT_FALSE(met);
    EXPECT_NE(text.find("level 1 (50%)"), std::string::npos) << text;
    EXPECT_NE(text.find("level 1 (70.0 s)"), std::string::npos) << text;
    EXPECT_NE(text.find("Random tapper win rate by group of ten: 1-10: 50.0% 11-20: 0.0%"), std::string::npos)
        << text;

    // Replaces the bot's runs with quick wins and leaves the tapper's as they were. `met` is still
    // false from the first summary, so the second must set it to true itself.
    for (RunSummary& run : runs)
        if (run.player == "bot") run = BotWin(run.level, run.seed);
    text = Summary(FiguresByLevel(runs), runs, Goals{}, met);
    EXPECT_TRUE(met) << text;
}

TEST(BalanceReport, APersonTriesALevelUpToFiveTimesAndWaitsAreMeasured) {
    // Lost twice (an enemy's blow, then a hazard), won at the third try; a spot where nothing was
    // tapped for 7 s and never left (the run cut off at 60 s of its clock).
    const std::string trace = R"({"event":"state","state":"Game","time":1})"
                              "\n"
                              R"({"event":"spot","enemy_px":20,"time":1.5})"
                              "\n"
                              R"({"event":"tap","time":2})"
                              "\n"
                              R"({"event":"player_defeated","cause":"EnemyAttack","time":3})"
                              "\n"
                              R"({"event":"spot_end","longest_wait":0.5,"time":3})"
                              "\n"
                              R"({"event":"level_result","result":"failed","time":3.5})"
                              "\n"
                              R"({"event":"state","state":"Game","time":6})"
                              "\n"
                              R"({"event":"player_defeated","cause":"DangerousObstacle","time":8})"
                              "\n"
                              R"({"event":"level_result","result":"failed","time":8})"
                              "\n"
                              R"({"event":"state","state":"Game","time":10})"
                              "\n"
                              R"({"event":"spot","enemy_px":40,"time":10.5})"
                              "\n"
                              R"({"event":"tap","time":11})"
                              "\n"
                              R"({"event":"kill","time":12})"
                              "\n"
                              R"({"event":"level_result","result":"complete","time":13})"
                              "\n";
    const fs::path file =
        fs::temp_directory_path() / ("vantle-balance-" + std::to_string(std::random_device{}()));
    std::ofstream(file) << trace;
    RunSummary run;
    run.level = 9;
    run.player = "human30";
    // Reads at most five tries, each limited to 60 s. Each "Game" state in the trace opens a try,
    // which makes three here.
    const auto tries = ReadTries(file, run, 5, 60);
    ASSERT_EQ(tries.size(), 3u);
    EXPECT_EQ(tries[0].failureCause, "EnemyAttack");
    EXPECT_EQ(tries[1].failureCause, "DangerousObstacle");
    EXPECT_EQ(tries[2].result, "win");
    EXPECT_EQ(tries[2].attempt, 3);
    // 13 - 10: the time of a try runs from its own "Game" state, not from the start of the trace.
    EXPECT_DOUBLE_EQ(tries[2].gameTime, 3);
    EXPECT_EQ(ReadTries(file, run, 2, 60).size(), 2u) << "no more tries than allowed";

    // Opening the file again empties it, so the three tries above are gone and one unfinished run
    // takes their place.
    std::ofstream(file) << R"({"event":"state","state":"Game","time":1})"
                           "\n"
                           R"({"event":"spot","enemy_px":30,"time":2})"
                           "\n"
                           R"({"event":"tap","time":53})"
                           "\n";
    RunSummary bot;
    bot.player = "bot";
    const auto stalled = ReadTries(file, bot, 1, 60);
    ASSERT_EQ(stalled.size(), 1u);
    EXPECT_EQ(stalled[0].result, "timeout");
    // The tap at 53 is the last event and the run is cut off at 60, which leaves 7 s of waiting.
    // No `spot_end` closes this wait, so it has to be closed by the end of the run.
    EXPECT_DOUBLE_EQ(stalled[0].longestWait, 7) << "a wait still open when the run ends counts to its end";
    // Two runs of the same level that differ in seed and longest wait: 7 s for seed 7 against 2 s
    // for seed 8.
    std::vector<RunSummary> bots = {stalled[0], stalled[0]};
    bots[0].seed = 7;
    bots[1].seed = 8;
    bots[1].longestWait = 2;
    EXPECT_EQ(FiguresByLevel(bots)[0].botLongestWaitSeed, 7) << "the longest wait names its seed";
    fs::remove(file);

    std::vector<RunSummary> all = tries;
    // The same seed marks the three tries as one person's.
    for (RunSummary& t : all) t.seed = 1;
    // A second person, made from the winning third try but counted as attempt 1. One of two people
    // then wins at once, a rate of 0.5, and the mean is (3 + 1) / 2 = 2 tries.
    RunSummary second = all.back();
    second.seed = 2;
    second.attempt = 1;
    all.push_back(second);
    const auto levels = FiguresByLevel(all);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_DOUBLE_EQ(levels[0].human30.FirstTryRate(), 0.5);
    EXPECT_DOUBLE_EQ(levels[0].human30.MeanTries(), 2);
    EXPECT_EQ(levels[0].human30.defeats.at("EnemyAttack"), 1);
    // The lost second try met no spot and so adds no size to the median.
    EXPECT_DOUBLE_EQ(levels[0].enemyPx, 40) << "the median of 20, 40 and 40";
}

TEST(BalanceReport, LateLevelsMustBringANewMix) {
    const fs::path folder =
        fs::temp_directory_path() / ("vantle-mixes-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    // Writes two platforms, one with an enemy and a hazard and one with no children. The leading
    // comment line means the reader has to accept comments in the JSON.
    const auto location = [&](int level, const std::string& enemy, const std::string& hazard) {
        std::ofstream(folder / ("Location " + std::to_string(level) + ".json"))
            << "// a comment first, as the committed files have\n"
            << R"({"children": [{"components": [{"type": "PlatformManager"}], "children": [)"
            << R"({"template": "Enemies/)" << enemy << R"("}, {"template": "Obstacles/)" << hazard
            << R"("}]}, {"components": [{"type": "PlatformManager"}], "children": []}]})";
    };
    location(62, "Spider Robot", "Saw");
    location(63, "Spider Robot", "Saw");
    location(64, "Mech Robot", "Saw");
    const auto mixes = ReadMixes(folder, 62, 64);
    ASSERT_EQ(mixes.size(), 3u);
    // The mix puts the saw first although the file lists the enemy first, so its text does not
    // follow the order in the file.
    EXPECT_EQ(mixes.at(62), (std::vector<std::string>{"Saw+Spider Robot"}))
        << "a platform with no enemy is no mix";
    std::vector<RunSummary> runs;
    // Level 62 has no run; it is there as the earlier level whose mix 63 repeats. Level 64 swaps
    // the enemy and so counts as new.
    for (int level : {63, 64}) runs.push_back(BotWin(level, 1));
    bool met = true;
    const std::string text = Summary(FiguresByLevel(runs, mixes), runs, Goals{}, met);
    EXPECT_FALSE(met);
    EXPECT_NE(text.find("level 63 repeats"), std::string::npos) << text;
    EXPECT_EQ(text.find("level 64 repeats"), std::string::npos) << text;
    fs::remove_all(folder);
}

}  // namespace
}  // namespace Vantle::Testing
