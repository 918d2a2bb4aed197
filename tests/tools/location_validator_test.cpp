// The committed locations of levels 1 to 9, as the game loads them: each is a playable chain of
// platforms, and the levels grow harder.
#include <gtest/gtest.h>

#include "tests/tools/location_checks.h"
#include "tests/tools/location_fixture.h"

namespace Vantle::Testing {
namespace {

constexpr int LastLevel = 9;

// Every fault of every level at once, so that one run lists all that a content change broke.
TEST_F(LocationTest, EveryCommittedLocationIsPlayableAndTheLevelsGrowHarder) {
    int previousEnemies = 0;
    for (int level = 1; level <= LastLevel; ++level) {
        SCOPED_TRACE("Location " + std::to_string(level));
        const auto* location = Instantiate(level);
        ASSERT_NE(location, nullptr);
        const LocationCheck check = CheckLocation(*location);
        for (const std::string& problem : check.problems) ADD_FAILURE() << problem;
        EXPECT_GE(check.enemies, previousEnemies) << "fewer enemies than the level before";
        EXPECT_GT(check.enemies, 0);
        previousEnemies = check.enemies;
    }
}

}  // namespace
}  // namespace Vantle::Testing
