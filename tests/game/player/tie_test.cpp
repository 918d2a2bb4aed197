// A tie kills: an enemy tied to a hazard is yanked into it, whatever the time between the two taps,
// and the pull keeps the rope's promises (finite, under the speed cap).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "framework/core/save/save_manager.h"
#include "game/bootstrap/register_types.h"
#include "game/bot/tie_rig.h"
#include "game/enemies/enemy_base.h"
#include "game/session/game_data_manager.h"
#include "game/session/game_manager.h"
#include "tests/framework/core/framework_fixture.h"

namespace Vantle::Testing {
namespace {

using Scripts::Game::Bot::TieResult;
using Scripts::Game::Bot::TieRig;
using Scripts::Game::Bot::TieRigSettings;
using Scripts::Game::Managers::GameDataManager;
using Scripts::Game::Managers::GameManager;

class TieTest : public FrameworkTest {
protected:
    TieTest() { Fresh(); }
    ~TieTest() override {
        GameDataManager::Reset();
        GameManager::Reset();
    }
    // Level 3: past the tutorial levels, whose ragdolls die after 3 s whatever happens.
    void Fresh() {
        Scripts::Game::RegisterTypes();
        GameDataManager::Reset();
        GameManager::Reset();
        Tolvar::Scripts::Systems::SaveSystem::SaveManager::Save<int>("CurrentLevel", 3);
        GameDataManager::Initialize();
    }
};

TEST_F(TieTest, EnemyEightUnitsAwayIsYankedIntoEveryHazardAndDiesWhateverTheGapBetweenTaps) {
    const std::vector<std::string> hazards = TieRig::HazardKinds();
    ASSERT_GE(hazards.size(), 3u);  // spikes, saw, crusher and the obstacles that kill
    for (const std::string& hazard : hazards) {
        for (float gap : {0.2f, 0.6f, 1.8f}) {
            SCOPED_TRACE(hazard + ", taps " + std::to_string(gap) + " s apart");
            ResetEngine();
            Fresh();
            TieRig rig({.hazard = hazard, .distance = 8, .angleDegrees = 30, .tapGap = gap});
            TieResult r = rig.Run(loop, 5);
            EXPECT_TRUE(r.tied);
            // What kills by touch is reached; a gas bottle lifts its catch instead and blows up.
            if (hazard.rfind("Obstacles/Gas Bottle", 0) != 0) {
                EXPECT_GE(r.secondsToTouch, 0) << "never touched the hazard";
                EXPECT_LE(r.secondsToTouch, 1.5);
            }
            EXPECT_TRUE(r.killed);
            EXPECT_LE(r.secondsToKill, 3);
            EXPECT_TRUE(r.finite);
            EXPECT_LE(r.fastest, TieRig::SpeedCap);
        }
    }
}

TEST_F(TieTest, WalkingEnemyTiedFarAwayIsPulledInToo) {
    TieRig rig({.hazard = "Hazards/Saw", .walking = true, .distance = 11, .angleDegrees = 200, .tapGap = 1});
    TieResult r = rig.Run(loop, 5);
    EXPECT_TRUE(r.tied);
    EXPECT_TRUE(r.killed);
    EXPECT_LE(r.fastest, TieRig::SpeedCap);
}

// The same tie in a fresh world plays the same way, to the bit, however many worlds came before it in
// the process: nothing of one world's run (its clocks, where it left the fixed steps) leaks into the next.
TEST_F(TieTest, EveryTieReplaysBitForBitInAFreshWorldWhateverRanBefore) {
    auto tie = [&](const std::string& hazard) {
        ResetEngine();
        Fresh();
        TieRig rig({.hazard = hazard, .walking = true, .distance = 9, .angleDegrees = 40, .tapGap = 0.5f});
        return rig.Run(loop, 4);
    };
    const std::vector<std::string> hazards = TieRig::HazardKinds();
    std::vector<TieResult> first;
    for (const std::string& hazard : hazards) first.push_back(tie(hazard));
    // Again in the opposite order, so that each tie follows a different one than the first time.
    for (std::size_t i = hazards.size(); i-- > 0;) {
        SCOPED_TRACE(hazards[i]);
        const TieResult again = tie(hazards[i]);
        EXPECT_EQ(again.killed, first[i].killed);
        EXPECT_EQ(again.secondsToKill, first[i].secondsToKill);
        EXPECT_EQ(again.secondsToTouch, first[i].secondsToTouch);
        EXPECT_EQ(again.fastest, first[i].fastest);
    }
}

}  // namespace
}  // namespace Vantle::Testing
