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

namespace {

struct ObstacleLocation {
    const char* location;
    const char* cause;  // what at least one kill there must report
    const char* by;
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
        {
            Vantle::App::GameApp app(options);
            EXPECT_EQ(app.Run(), 0);
        }
        std::ifstream trace(dir / "trace.jsonl");
        bool won = false;
        std::set<std::pair<std::string, std::string>> causes;
        for (std::string line; std::getline(trace, line);) {
            auto record = nlohmann::json::parse(line);
            if (record["event"] == "level_result") won = record["result"] == "complete";
            if (record["event"] == "kill")
                causes.insert({record["cause"].get<std::string>(), record["by"].get<std::string>()});
        }
        EXPECT_TRUE(won);
        EXPECT_TRUE(causes.count({kind.cause, kind.by})) << "no kill by " << kind.cause << " of " << kind.by;
        std::filesystem::remove_all(dir);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, ObstacleLocationTest,
    testing::Values(ObstacleLocation{"Test Locations/Tesla", "Electricity", "Tesla"},
                    ObstacleLocation{"Test Locations/Trampoline", "Trampoline", "Trampoline"},
                    ObstacleLocation{"Test Locations/Gas Bottle", "Explosion", "Gas Bottle"}),
    [](const testing::TestParamInfo<ObstacleLocation>& info) {
        std::string name = std::filesystem::path(info.param.location).filename().string();
        std::erase(name, ' ');
        return name;
    });

}  // namespace
