/*
 * Plays single levels with the bot in a headless game and reads the trace file afterwards to judge
 * the run. Each Stall gives a level and a seed, and becomes a test of its own. The game must
 * finish first, then the trace is scanned for the longest wait at a spot and for the level's
 * result. The reason stored with the stall is printed when a check fails.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/game_app.h"

namespace {

// One level the bot once stood at without a tap for longer than a player would, and why.
struct Stall {
    int level;
    int seed;
    const char* why;
};

// GoogleTest finds this function by the argument's type and uses it to print the parameter in its
// messages.
void PrintTo(const Stall& stall, std::ostream* out) {
    *out << "level " << stall.level << " seed " << stall.seed;
}

class BotWaitTest : public testing::TestWithParam<Stall> {};

// Plays the level once as the machine, with the fighting spots in the trace, and checks that it is
// won with no wait over five seconds at any spot.
TEST_P(BotWaitTest, TheBotWinsWithNoWaitWithoutATapOverFiveSeconds) {
    const Stall stall = GetParam();
    std::random_device rd;
    // A random folder name keeps tests that run at the same time out of each other's save and
    // trace files.
    const auto dir = std::filesystem::temp_directory_path() / ("vantle-bot-wait-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    Vantle::App::CommandLine options;
    options.headless = true;
    options.bot = true;
    options.botSettings.traceSpots = true;
    options.level = stall.level;
    options.levels = 1;
    options.seed = stall.seed;
    options.frames = 60 * 90;
    options.dataDir = dir.string();
    options.traceFile = (dir / "trace.jsonl").string();
    {
        Vantle::App::GameApp app(options);
        EXPECT_EQ(app.Run(), 0);
    }
    std::ifstream trace(dir / "trace.jsonl");
    double longest = 0;
    bool won = false;
    // Each line is a JSON object of its own. A broken line makes parse() throw, which fails the
    // test.
    for (std::string line; std::getline(trace, line);) {
        const auto record = nlohmann::json::parse(line);
        if (record["event"] == "spot_end") longest = std::max(longest, record["longest_wait"].get<double>());
        if (record["event"] == "level_result") won = record["result"] == "complete";
    }
    // EXPECT lets the test go on after a failure, so both findings are reported and the folder is
    // still removed.
    EXPECT_TRUE(won) << stall.why;
    EXPECT_LE(longest, 5.0) << stall.why;
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Stalls, BotWaitTest,
    testing::Values(
        Stall{64, 4,
              "a kill took the rope of the first tap with it, the second tap started a rope of its own, and "
              "every tie after was one tap out of step: a humanoid slid under a trampoline's bed was tied "
              "to the bed from below and lay there"},
        Stall{17, 1,
              "the same lost step after a spider's kill: each stuck rope waited out a result and a pull"},
        Stall{49, 47, "a rope tied to a crate was timed from the first look at it, a result's wait late"},
        Stall{56, 1, "the far point of a drag lay under the level bar, which took the second tap"},
        Stall{59, 50, "a ragdoll lay behind a disarmed rolling hazard, whose body hid it from every tap"},
        Stall{84, 16, "the same: the thing in the way is roped aside first"},
        Stall{72, 11,
              "a crate between the hand and the enemy took the first end, and each second end tied the "
              "crate to itself until the time ran out"},
        Stall{79, 28,
              "with the camera of the tuned ladder, an end that missed a wheel at the edge of a tap's reach "
              "dragged a ragdoll to where no tap reached it"}),
    [](const testing::TestParamInfo<Stall>& run) {
        // GoogleTest allows only letters, digits and underscores here and needs each name to be
        // unique, as in "Level64Seed4".
        return "Level" + std::to_string(run.param.level) + "Seed" + std::to_string(run.param.seed);
    });

}  // namespace
