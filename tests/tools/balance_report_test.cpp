// The balancing report: a run is judged by its first result (the bot's retry after a loss does not
// turn it into a win), and the summary holds the ladder to its goals.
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

// Passes the text through a real file because ReadTrace takes a path. The random number in the
// name keeps test processes running side by side apart.
RunSummary Read(const std::string& trace) {
    const fs::path file =
        fs::temp_directory_path() / ("vantle-balance-" + std::to_string(std::random_device{}()));
    // The temporary stream is closed at the end of this statement, so the text is flushed before
    // ReadTrace opens the file.
    std::ofstream(file) << trace;
    RunSummary run;
    ReadTrace(file, run);
    fs::remove(file);
    return run;
}

TEST(BalanceReport, ARunCountsItsFirstResultAndWhatLedToIt) {
    // Start shared by the traces: play begins with the "Game" state at 0.5, so the tap at 0.1 must
    // not count and times are measured from 0.5.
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
    // The win at 10.5 gives 10.5 - 0.5 = 10 seconds. The loss at 4.5 gives 4, and the win at 30
    // after it is ignored. Without a result the last event sets the time, 60.5 - 0.5 = 60, and the
    // line that is not JSON is passed over. A trace without any events is an error, not a timeout.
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
        // Adds the case's name to each failure message inside the loop.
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
    // Four levels, two seeds and two players make 16 runs.
    for (int level : {1, 2, 11, 12})
        for (int seed : {1, 2}) {
            RunSummary bot;
            bot.level = level;
            bot.player = "bot";
            bot.seed = seed;
            bot.result = level == 1 && seed == 2 ? "timeout" : "win";
            bot.gameTime = level == 1 ? 70 : 20;
            // Copied from the bot's run, so level, seed and time agree and only player and result
            // differ.
            RunSummary tapper = bot;
            tapper.player = "tapper";
            // Gives the tapper a win rate of 0.5 on levels 1 and 2 and 0 on levels 11 and 12,
            // which is the fall the summary is asked to find.
            tapper.result = level < 10 && seed == 1 ? "win" : "loss";
            runs.push_back(bot);
            runs.push_back(tapper);
        }
    const auto levels = FiguresByLevel(runs);
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_DOUBLE_EQ(levels[0].BotWinRate(), 0.5);
    EXPECT_DOUBLE_EQ(levels[0].TapperWinRate(), 0.5);
    EXPECT_DOUBLE_EQ(levels[0].botMedianTime, 70);
    // Preset to the opposite of the expected answer, so Summary itself has to set it to false. The
    // second call below starts from that false and has to set it back to true.
    bool met = true;
    std::string text = Summary(levels, runs, Goals{}, met);
    EXPECT_FALSE(met);
    EXPECT_NE(text.find("level 1 (50%)"), std::string::npos) << text;
    EXPECT_NE(text.find("level 1 (70.0 s)"), std::string::npos) << text;
    EXPECT_NE(text.find("falls from the first group to the last: yes"), std::string::npos) << text;

    // Every bot run becomes a win in 20 seconds, which removes the two failures named above. The
    // tapper's runs stay, so the fall between the groups remains.
    for (RunSummary& run : runs)
        if (run.player == "bot") run = RunSummary{run.level, "bot", run.seed, "win", 20, 0, 0, 0, ""};
    text = Summary(FiguresByLevel(runs), runs, Goals{}, met);
    EXPECT_TRUE(met) << text;
}

}  // namespace
}  // namespace Vantle::Testing
