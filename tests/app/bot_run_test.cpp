#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include "app/game_app.h"
#include "framework/core/save/save_manager.h"

namespace {

using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

std::filesystem::path FreshDataDir() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("vantle-bot-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

// A headless bot run of `levels` levels on `dir` with `seed`, from `level` (else the save's), for
// at most `seconds` of play, traced to dir/trace.jsonl.
Vantle::App::CommandLine BotRun(const std::filesystem::path& dir, std::optional<int> level, int levels,
                                int seed, int seconds) {
    Vantle::App::CommandLine options;
    options.headless = true;
    options.bot = true;
    options.level = level;
    options.levels = levels;
    options.seed = seed;
    options.frames = 60LL * seconds;
    options.dataDir = dir.string();
    options.traceFile = (dir / "trace.jsonl").string();
    return options;
}

TEST(BotRunTest, TheBotPlaysTheFirstLevelsInOrderFromAnEmptyDataFolder) {
    const auto dir = FreshDataDir();
    const Vantle::App::CommandLine options = BotRun(dir, std::nullopt, 3, 7, 6 * 60);
    {
        Vantle::App::GameApp app(options);
        EXPECT_EQ(app.Run(), 0);
    }
    SaveManager::Open(dir);
    EXPECT_EQ(SaveManager::Load<int>("CurrentLevel", 0), 4);
    SaveManager::Close();

    // The trace tells the story: three levels complete, in order, with their kills.
    std::ifstream trace(dir / "trace.jsonl");
    std::stringstream text;
    text << trace.rdbuf();
    std::vector<int> completed;
    int kills = 0;
    for (std::string line; std::getline(text, line);) {
        auto record = nlohmann::json::parse(line);
        if (record["event"] == "level_result" && record["result"] == "complete")
            completed.push_back(record["level"]);
        if (record["event"] == "kill") ++kills;
    }
    EXPECT_EQ(completed, (std::vector<int>{1, 2, 3}));
    EXPECT_GE(kills, 3);
    std::filesystem::remove_all(dir);
}

// Plays level 3 once with `settings` and reads from the trace the taps and the time from the start of
// play to the first tap.
struct TapFigures {
    int taps = 0;
    double firstTapAfter = -1;
    bool won = false;
};

TapFigures PlayLevelThree(const Vantle::Scripts::Game::Bot::BotSettings& settings) {
    const auto dir = FreshDataDir();
    Vantle::App::CommandLine options = BotRun(dir, 3, 1, 3, 3 * 60);
    options.botSettings = settings;
    {
        Vantle::App::GameApp app(options);
        EXPECT_EQ(app.Run(), 0);
    }
    TapFigures figures;
    std::ifstream trace(dir / "trace.jsonl");
    double start = -1;
    for (std::string line; std::getline(trace, line);) {
        auto record = nlohmann::json::parse(line);
        if (record["event"] == "state" && record["state"] == "Game" && start < 0) start = record["time"];
        if (record["event"] == "tap" && start >= 0 && ++figures.taps == 1)
            figures.firstTapAfter = record["time"].get<double>() - start;
        if (record["event"] == "level_result") figures.won = record["result"] == "complete";
    }
    std::filesystem::remove_all(dir);
    return figures;
}

TEST(BotRunTest, TheFirstWalkerBringsItsCardOnceAndTheCardTakesNoTaps) {
    const auto dir = FreshDataDir();
    for (int run = 0; run < 2; ++run) {
        Vantle::App::CommandLine options = BotRun(dir, 2, 1, 5, 60);
        options.traceFile = (dir / ("trace" + std::to_string(run) + ".jsonl")).string();
        Vantle::App::GameApp app(options);
        EXPECT_EQ(app.Run(), 0);
    }
    // The bot played through the card's time on screen as if it were not there, both times; the
    // card's key was saved in the first run only.
    int cardSaves = 0;
    for (int run = 0; run < 2; ++run) {
        std::ifstream trace(dir / ("trace" + std::to_string(run) + ".jsonl"));
        bool won = false;
        for (std::string line; std::getline(trace, line);) {
            auto record = nlohmann::json::parse(line);
            if (record["event"] == "level_result") won = record["result"] == "complete";
            if (record["event"] == "save")
                for (const auto& key : record["keys"]) cardSaves += key == "HintCardHumanoid";
        }
        EXPECT_TRUE(won) << "run " << run;
    }
    EXPECT_EQ(cardSaves, 1);
    SaveManager::Open(dir);
    EXPECT_TRUE(SaveManager::Load<bool>("HintCardHumanoid", false));
    SaveManager::Close();
    std::filesystem::remove_all(dir);
}

TEST(BotRunTest, ARagdollInTheMiddleOfANarrowPlatformIsDraggedToAFarCorner) {
    // Level 70, seed 13: a humanoid's ragdoll lay 2.4 units ahead of the character, with no hazard
    // left in reach and the ground too short towards the character and to the sides for a drag; the
    // bot stood there without a tap and the level never ended.
    const auto dir = FreshDataDir();
    const Vantle::App::CommandLine options = BotRun(dir, 70, 1, 13, 120);
    {
        Vantle::App::GameApp app(options);
        EXPECT_EQ(app.Run(), 0);
    }
    SaveManager::Open(dir);
    EXPECT_EQ(SaveManager::Load<int>("CurrentLevel", 0), 71);
    SaveManager::Close();
    std::filesystem::remove_all(dir);
}

TEST(BotRunTest, AThumbScattersTapsAndAPersonPausesBeforeARope) {
    const TapFigures machine = PlayLevelThree({});
    Vantle::Scripts::Game::Bot::BotSettings person = Vantle::Scripts::Game::Bot::BotSettings::Human();
    person.aimNoisePx = 40;
    person.seed = 3;
    const TapFigures human = PlayLevelThree(person);
    ASSERT_TRUE(machine.won);
    EXPECT_TRUE(human.won) << "a miss is seen and aimed again";
    EXPECT_GT(human.taps, machine.taps) << "a scattered thumb misses";
    EXPECT_GE(human.firstTapAfter, machine.firstTapAfter + 0.3);
}

}  // namespace
