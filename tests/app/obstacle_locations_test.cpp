// The bot wins the test location of each obstacle kind on several seeds, and the kills there are the
// obstacle's own: a location whose obstacle stopped killing is won by nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "framework/core/save/save_manager.h"

namespace {

using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

struct ObstacleLocation {
    const char* location;
    const char* cause;  // what at least one kill there must report ("" for any cause)
    const char* by;
    int specialRopeSkin = -1;  // the special rope skin in use (an index), -1 for the plain rope
};

std::filesystem::path FreshDataDir() {
    std::random_device rd;
    auto dir = std::filesystem::temp_directory_path() / ("vantle-obstacle-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    return dir;
}

class ObstacleLocationTest : public testing::TestWithParam<ObstacleLocation> {};

TEST_P(ObstacleLocationTest, TheBotWinsOnSeedsOneToFiveByTheObstacle) {
    const ObstacleLocation& kind = GetParam();
    for (int seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto dir = FreshDataDir();
        Vantle::App::CommandLine options;
        options.headless = true;
        options.bot = true;
        options.level = 5;  // past the tutorial levels, whose taps follow the lesson
        options.levels = 1;
        options.seed = seed;
        options.frames = 60 * 60;
        options.location = kind.location;
        options.dataDir = dir.string();
        options.traceFile = (dir / "trace.jsonl").string();
        if (kind.specialRopeSkin >= 0) {
            // A special rope skin won before: every rope of the level is of its kind.
            SaveManager::Open(dir);
            SaveManager::Save<int>("CurrentSpecialRopeSkinIndex", kind.specialRopeSkin);
            SaveManager::Close();
        }
        {
            Vantle::App::GameApp app(options);
            EXPECT_EQ(app.Run(), 0);
        }
        std::ifstream trace(dir / "trace.jsonl");
        bool won = false;
        std::set<std::string> causes;
        for (std::string line; std::getline(trace, line);) {
            auto record = nlohmann::json::parse(line);
            if (record["event"] == "level_result") won = record["result"] == "complete";
            if (record["event"] == "kill") {
                const std::string by = record["by"].get<std::string>();
                causes.insert(record["cause"].get<std::string>() + " of " + by);
                causes.insert(" of " + by);  // matches a case that names no cause
            }
        }
        EXPECT_TRUE(won);
        const std::string wanted = std::string(kind.cause) + " of " + kind.by;
        EXPECT_TRUE(causes.count(wanted)) << "no kill by " << wanted;
        std::filesystem::remove_all(dir);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, ObstacleLocationTest,
    testing::Values(ObstacleLocation{"Test Locations/Tesla", "Electricity", "Tesla"},
                    ObstacleLocation{"Test Locations/Trampoline", "Trampoline", "Trampoline"},
                    ObstacleLocation{"Test Locations/Gas Bottle", "Explosion", "Gas Bottle"},
                    ObstacleLocation{"Test Locations/Machines", "Deadly", "Crate"},
                    ObstacleLocation{"Test Locations/Pendulum and Wheel", "Deadly", "Pendulum"},
                    ObstacleLocation{"Test Locations/Catapult", "Fall", "Catapult"},
                    ObstacleLocation{"Test Locations/Mini Gun", "Deadly", "Mini Gun Bullet"}),
    [](const testing::TestParamInfo<ObstacleLocation>& test) {
        std::string name = std::filesystem::path(test.param.location).filename().string();
        std::erase(name, ' ');
        return name;
    });

std::string RopeName(const testing::TestParamInfo<ObstacleLocation>& info) {
    const char* names[] = {"Fire", "Electric", "Ice", "Dart"};
    return names[info.param.specialRopeSkin];
}

// With a special rope in hand the bot plays the gas bottle location its own way: the fire and
// electric ropes kill by their first end (the second holds on to the ground), the ice and dart
// ropes tie the enemies to the bottles.
INSTANTIATE_TEST_SUITE_P(
    SpecialRopes, ObstacleLocationTest,
    testing::Values(ObstacleLocation{"Test Locations/Gas Bottle", "", "Fire Rope", 0},
                    ObstacleLocation{"Test Locations/Gas Bottle", "ElectricShock", "Electric Rope", 1},
                    ObstacleLocation{"Test Locations/Gas Bottle", "Explosion", "Gas Bottle", 2},
                    ObstacleLocation{"Test Locations/Gas Bottle", "Explosion", "Gas Bottle", 3}),
    RopeName);

}  // namespace
