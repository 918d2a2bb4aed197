// The special skin offers on their own: the first-run targets, the offer levels and how they move on,
// and an active skin that ends.
#include "game/session/special_skin_offers.h"

#include <gtest/gtest.h>

#include "framework/core/save/save_manager.h"
#include "game/session/save_keys.h"
#include "tests/framework/core/framework_fixture.h"

namespace Vantle::Testing {
namespace {

using Scripts::Game::Data::SpecialEnemySkinData;
using Scripts::Game::Managers::SaveKeys;
using Scripts::Game::Managers::SpecialSkinOffers;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

class SpecialSkinOffersTest : public FrameworkTest {
protected:
    SpecialSkinOffers offers;
};

TEST_F(SpecialSkinOffersTest, TheFirstRunSetsTargetsOnTheLevelsEndingInFiveAndSeven) {
    const int cases[][3] = {{1, 5, 7}, {15, 15, 17}, {16, 25, 17}, {18, 25, 27}};
    for (const auto& [level, enemy, rope] : cases) {
        SpecialSkinOffers fresh;
        fresh.SetUpOnFirstRun(level);
        EXPECT_EQ(fresh.targetLevelForSpecialEnemySkin, enemy) << "level " << level;
        EXPECT_EQ(fresh.targetLevelForSpecialRopeSkin, rope) << "level " << level;
        EXPECT_EQ(fresh.currentSpecialEnemySkinIndex, -1);
        EXPECT_EQ(SaveManager::Load<int>(SaveKeys::CurrentSpecialRopeSkinIndex, -2), -1);
    }
}

TEST_F(SpecialSkinOffersTest, AnOfferMovesItsTargetOnTenLevelsWhetherOrNotItIsTaken) {
    offers.SetUpOnFirstRun(1);
    offers.targetLevelForSpecialEnemySkin = 15;
    EXPECT_FALSE(offers.CheckLevelForSpecialEnemySkin(14));
    EXPECT_TRUE(offers.CheckLevelForSpecialEnemySkin(15));
    EXPECT_EQ(offers.targetLevelForSpecialEnemySkin, 25);
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::TargetLevelForSpecialEnemySkin, 0), 25);
    EXPECT_FALSE(offers.CheckLevelForSpecialEnemySkin(15));
    // A target the player is past moves to the next offer level instead of never coming round.
    EXPECT_FALSE(offers.CheckLevelForSpecialRopeSkin(31));
    EXPECT_EQ(offers.targetLevelForSpecialRopeSkin, 37);
}

TEST_F(SpecialSkinOffersTest, NoOfferWhileASkinIsActiveAndDeactivatingSavesNone) {
    SpecialEnemySkinData skin;
    offers.specialEnemySkins = {&skin};
    offers.SetUpOnFirstRun(5);
    offers.ActivateSpecialEnemySkin();
    EXPECT_EQ(offers.currentSpecialEnemySkinIndex, 0);
    EXPECT_FALSE(offers.CheckLevelForSpecialEnemySkin(5));
    offers.DeactivateSpecialEnemySkin();
    EXPECT_EQ(SaveManager::Load<int>(SaveKeys::CurrentSpecialEnemySkinIndex, 0), -1);
    // Without skins of a kind the offer cannot be given, and an index beyond them reads as none.
    offers.ActivateSpecialRopeSkin();
    EXPECT_EQ(offers.currentSpecialRopeSkinIndex, -1);
    offers.currentSpecialRopeSkinIndex = 3;
    offers.CheckIndices();
    EXPECT_EQ(offers.currentSpecialRopeSkinIndex, -1);
}

}  // namespace
}  // namespace Vantle::Testing
