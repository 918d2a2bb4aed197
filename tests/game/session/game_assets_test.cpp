// The loaded game data on its own: the location of a level and its stand-in, an override for tools,
// and the check of a level before a jump.
#include "game/session/game_assets.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "tests/game/session/session_fixture.h"

namespace Vantle::Testing {
namespace {

using Scripts::Game::Managers::GameAssets;

class GameAssetsTest : public SessionTest {
protected:
    GameAssets assets;
};

TEST_F(GameAssetsTest, ALevelPlaysItsOwnLocationOrTheOverride) {
    assets.LoadData();
    assets.LoadLocation(11, 12);
    ASSERT_NE(assets.currentLocation.Get(), nullptr);
    EXPECT_EQ(assets.CurrentLocationPath(), "Locations/Location 12");
    EXPECT_TRUE(assets.LocationFailure().empty());
    assets.SetLocationOverride("Locations/Location 3");
    assets.LoadLocation(11, 12);
    EXPECT_EQ(assets.currentLocation->gameObject().Name(), "Location 3");
}

TEST_F(GameAssetsTest, AMissingLocationIsReportedAndAStandInPlays) {
    UseContent({{"Locations/Location 10", std::nullopt}});
    assets.LoadData();
    assets.LoadLocation(9, 10);
    ASSERT_NE(assets.currentLocation.Get(), nullptr);
    EXPECT_NE(assets.CurrentLocationPath(), "Locations/Location 10");
    EXPECT_NE(assets.LocationFailure().find("Locations/Location 10"), std::string::npos);
    EXPECT_NE(GameAssets::CheckLevelPlayable(10).find("Locations/Location 10"), std::string::npos);
    EXPECT_EQ(GameAssets::CheckLevelPlayable(11), "");
    EXPECT_EQ(GameAssets::CheckLevelPlayable(0), "levels start at 1");
}

}  // namespace
}  // namespace Vantle::Testing
