// The committed locations of levels 1 to 90, as the game loads them: each is a playable chain of
// platforms holding the kinds its level rule asks for, the levels grow harder group by group, and
// the replay list after the last level names locations that exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/resources/resources.h"
#include "game/session/game_data_manager.h"
#include "game/session/locations_after_end_game_data.h"
#include "tests/tools/location_checks.h"
#include "tests/tools/location_fixture.h"
#include "tools/location_generator/level_rules.h"

namespace Vantle::Testing {
namespace {

using Tools::LocationGenerator::DesignRules;
using Tools::LocationGenerator::EnemyComponent;
using Tools::LocationGenerator::LastLevel;
using Tools::LocationGenerator::LevelRule;

std::vector<std::vector<std::string>> KindsOf(const LevelRule& rule) {
    std::vector<std::vector<std::string>> kinds;
    for (const auto& platform : rule.platforms) {
        auto& names = kinds.emplace_back();
        for (const auto& enemy : platform.enemies) names.push_back(EnemyComponent(enemy.enemy));
    }
    return kinds;
}

std::map<std::string, int> HazardsOf(const LevelRule& rule) {
    std::map<std::string, int> count;
    for (const auto& platform : rule.platforms)
        for (const auto& enemy : platform.enemies) {
            if (!Tools::LocationGenerator::NeedsHazard(enemy.enemy) ||
                Tools::LocationGenerator::IsMachine(enemy.hazard))
                continue;
            const std::string from = Tools::LocationGenerator::HazardTemplate(enemy.hazard);
            // A boss has a hazard either side.
            count[from.substr(from.rfind('/') + 1)] +=
                enemy.enemy == Tools::LocationGenerator::EnemyKind::Boss ? 2 : 1;
        }
    return count;
}

// The machines and scenery a rule asks for, by kind.
std::set<std::string> ObstaclesOf(const LevelRule& rule) {
    std::set<std::string> kinds;
    if (rule.planes) kinds.insert("Planes");
    for (const auto& platform : rule.platforms) {
        if (platform.trashBins) kinds.insert("Trash Bin");
        for (const auto& enemy : platform.enemies)
            if (Tools::LocationGenerator::NeedsHazard(enemy.enemy) &&
                Tools::LocationGenerator::IsMachine(enemy.hazard)) {
                const std::string from = Tools::LocationGenerator::HazardTemplate(enemy.hazard);
                kinds.insert(from.substr(from.rfind('/') + 1));
            }
    }
    return kinds;
}

std::map<std::string, int> Count(const std::vector<std::vector<std::string>>& kinds) {
    std::map<std::string, int> count;
    for (const auto& platform : kinds)
        for (const auto& kind : platform) ++count[kind];
    return count;
}

// Every fault of every level at once, so that one run lists all that a content change broke.
TEST_F(LocationTest, EveryCommittedLocationIsPlayableAndHoldsWhatItsRuleAsks) {
    ASSERT_EQ(DesignRules().size(), static_cast<std::size_t>(LastLevel));
    std::map<int, std::pair<int, int>> groupEnemies;  // group of ten -> enemies, levels
    for (int level = 1; level <= LastLevel; ++level) {
        SCOPED_TRACE("Location " + std::to_string(level));
        const auto* location = Instantiate(level);
        ASSERT_NE(location, nullptr);
        const LocationCheck check = CheckLocation(*location);
        for (const std::string& problem : check.problems) ADD_FAILURE() << problem;
        EXPECT_GT(check.enemies, 0);
        // Hand tuning may move things about, but the kinds the level teaches stay on their platforms.
        EXPECT_EQ(Count(check.enemyKinds), Count(KindsOf(DesignRules()[level - 1])));
        EXPECT_EQ(check.hazardKinds, HazardsOf(DesignRules()[level - 1]));
        EXPECT_EQ(check.obstacleKinds, ObstaclesOf(DesignRules()[level - 1]));
        auto& [enemies, levels] = groupEnemies[(level - 1) / 10];
        enemies += check.enemies;
        ++levels;
    }
    double previous = 0;
    for (const auto& [group, figures] : groupEnemies) {
        const double mean = static_cast<double>(figures.first) / figures.second;
        EXPECT_GE(mean, previous) << "levels " << group * 10 + 1 << " to " << group * 10 + 10
                                  << " hold fewer enemies on average than the ten before";
        previous = mean;
    }
}

TEST_F(LocationTest, TheReplayListNamesCommittedLocations) {
    using Scripts::Game::Managers::GameAssets;
    const auto* list = Engine::Resources::Load<Scripts::Game::Data::LocationsAfterEndGameData>(
        GameAssets::LocationsAfterEndGamePath);
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->locationsAfterEndGame.empty());
    for (int number : list->locationsAfterEndGame) {
        SCOPED_TRACE("replayed location " + std::to_string(number));
        ASSERT_TRUE(number >= 1 && number <= LastLevel);
        EXPECT_NE(Instantiate(number), nullptr);
    }
}

}  // namespace
}  // namespace Vantle::Testing
