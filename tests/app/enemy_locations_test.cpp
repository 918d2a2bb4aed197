// The bot wins the test location of each enemy kind on seeds 1 to 5, and the kills there name the
// kind and the way it needs to be killed (a spider by its leg, guards by a roped bomb ...).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/bot_location_run.h"

namespace {

struct EnemyLocation {
    const char* location;
    const char* kind;   // the component at least one kill there must name
    const char* cause;  // and its cause ("": any)
};

class EnemyLocationTest : public testing::TestWithParam<EnemyLocation> {};

TEST_P(EnemyLocationTest, TheBotWinsOnSeedsOneToFiveTheWayTheKindNeeds) {
    const EnemyLocation& kind = GetParam();
    for (int seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        bool won = false;
        bool killedAsNeeded = false;
        for (const auto& record : Vantle::Testing::RunBotOnLocation(kind.location, seed, 90 * 60)) {
            if (record["event"] == "level_result") won = record["result"] == "complete";
            if (record["event"] == "kill" && record["kind"] == kind.kind &&
                (*kind.cause == 0 || record["cause"] == kind.cause))
                killedAsNeeded = true;
        }
        EXPECT_TRUE(won);
        EXPECT_TRUE(killedAsNeeded) << "no kill of a " << kind.kind << " by " << kind.cause;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Enemies, EnemyLocationTest,
    testing::Values(EnemyLocation{"Test Locations/Boss", "BossEnemyController", ""},
                    EnemyLocation{"Test Locations/Spider Robot", "SpiderRobotController", "Leg"},
                    EnemyLocation{"Test Locations/Mech Robot", "MechRobotController", "Rope"},
                    EnemyLocation{"Test Locations/Cannon Robot", "CanonRobotController", "Rope"},
                    EnemyLocation{"Test Locations/Fly Robot", "FlyRobotController", "Rope"},
                    EnemyLocation{"Test Locations/Bombs", "StaticEnemyController", "Explosion"},
                    EnemyLocation{"Test Locations/Armour", "EnemyController", "Deadly"},
                    EnemyLocation{"Test Locations/Arsenal", "FlyRobotController", ""}),
    [](const testing::TestParamInfo<EnemyLocation>& test) {
        std::string name = std::filesystem::path(test.param.location).filename().string();
        std::erase(name, ' ');
        return name;
    });

}  // namespace
