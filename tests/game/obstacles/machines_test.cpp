// The platform machines and the attachable obstacles from their content templates: the catapult's
// cores, the mini gun's bursts, the crate that breaks once, the trash bin's reach, the pendulum's
// swing and the wheel's hops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/resources/resources.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/enemies/physic_controller.h"
#include "game/obstacles/catapult_controller.h"
#include "game/obstacles/core_controller.h"
#include "game/obstacles/destructible_obstacle_controller.h"
#include "game/obstacles/mini_gun_controller.h"
#include "game/obstacles/pendulum_controller.h"
#include "game/obstacles/trash_controller.h"
#include "game/obstacles/wheel_controller.h"
#include "game/session/platform_manager.h"
#include "game/session/play_events.h"
#include "tests/game/enemies/enemy_scene.h"

namespace Vantle::Testing {
namespace {

using Engine::Ref;
using Engine::Vector3;
using Scripts::Game::PlayEvents;
using namespace Scripts::Game::Controllers::Obstacles;

// Places machines from their templates on a platform and moves time on with Run. Where a machine
// or its product is expected to vanish, the test holds a Ref, which turns false once the object is
// destroyed.
class MachinesTest : public EnemyScene {
protected:
    MachinesTest() { PlayOnAPlatform(); }
    // Searches the platform's children anew on each call, so a list taken earlier does not show
    // cores loaded or destroyed since.
    std::vector<CoreController*> Cores() const { return platform->GetComponentsInChildren<CoreController>(); }
};

TEST_F(MachinesTest,
       CatapultLoadsACoreOneFrameAfterArrivalThatFliesAfterThreeSecondsAndIsGoneAfterOneAndAHalf) {
    auto* catapult = Place("Obstacles/Catapult", "Catapult 1", {0, 0, 0}).GetComponent<CatapultController>();
    loop.Frame();
    catapult->Activate(true);
    EXPECT_TRUE(Cores().empty());
    loop.Frame();
    ASSERT_EQ(Cores().size(), 1u);
    // A Ref and not the raw pointer, because the core is destroyed during the test and is still
    // asked about afterwards.
    Ref<CoreController> core = Cores()[0];
    const Vector3 loaded = core->transform().Position();
    // Counted from loading, the core waits 3 s and is gone 1.5 s after it starts to fly. The
    // checks fall on either side of those moments: 2.9 and 3.1 s for the start, 4.3 and 4.6 s for
    // the end.
    Run(2.9);
    EXPECT_FALSE(core->CanMove());
    EXPECT_LT(Vector3::Distance(core->transform().Position(), loaded), 0.01f);
    Run(0.2);
    EXPECT_TRUE(core->CanMove());
    Run(1.2);
    ASSERT_TRUE(core);
    EXPECT_GT(core->transform().Position().z - loaded.z, 15);
    EXPECT_EQ(Cores().size(), 2u) << "the next core came 4 s after the first";
    Run(0.3);
    EXPECT_FALSE(core);
    catapult->Activate(false);
    // The second core was loaded at about 4 s, so it flies at 7 s and is gone at 8.5 s. Switching
    // off at 4.6 s and waiting 4 s ends just after that.
    Run(4);
    EXPECT_TRUE(Cores().empty()) << "switched off, it loads no more; the last one flew away";
}

TEST_F(MachinesTest, MiniGunFiresThirtyVolleysFromEachMuzzleThenRestsAndClearsItsBulletsWhenStopped) {
    auto* gun = Place("Obstacles/Mini Gun", "Mini Gun 1", {0, 0, 0}).GetComponent<MiniGunController>();
    loop.Frame();
    gun->Activate(true);
    Run(1.6);
    // Thirty volleys from each of two muzzles make 60 bullets.
    EXPECT_EQ(gun->Bullets().size(), 60u);
    // About 4.1 s after the start the count is unchanged: nothing was fired during the rest, and
    // the bullets already fired are still listed.
    Run(2.5);
    EXPECT_EQ(gun->Bullets().size(), 60u) << "resting";
    Run(0.5);
    EXPECT_GT(gun->Bullets().size(), 60u) << "the next burst";
    // Kept to show that stopping destroys the bullets themselves and does not merely empty the
    // list.
    const Ref<Engine::GameObject> last = gun->Bullets().back();
    gun->Activate(false);
    loop.Frame();
    EXPECT_TRUE(gun->Bullets().empty());
    EXPECT_FALSE(last);
}

TEST_F(MachinesTest, CrateKillsTheFirstLivingEnemyItStrikesAndBreaksOnce) {
    // Starts three units above the enemy's spot, so it strikes by falling on it.
    Engine::GameObject& crate = Place("Obstacles/Crate", "Crate 1", {0, 3, 0});
    auto* controller = crate.GetComponent<DestructibleObstacleController>();
    auto& first = SpawnStanding({0, 0, 0});
    first.ActivateEnemy(player->transform());
    Run(1.5);
    EXPECT_TRUE(first.IsDead());
    EXPECT_EQ(PlayEvents::LastKill.by, "Crate");
    EXPECT_TRUE(controller->IsDestroyed());
    // Breaking swaps two children of the crate: the whole model goes off and the pieces come on.
    EXPECT_FALSE(crate.transform().Find("Whole")->gameObject().ActiveSelf());
    EXPECT_TRUE(crate.transform().Find("Pieces")->gameObject().ActiveSelf());
    // Stands half a unit from where the first enemy was struck, so surviving shows that the broken
    // crate no longer kills.
    auto& second = SpawnStanding({0, 0, 0.5f});
    second.ActivateEnemy(player->transform());
    Run(1);
    EXPECT_FALSE(second.IsDead()) << "a broken crate strikes no more";
    // Passing true includes inactive children. Without it, pieces already switched off would be
    // left out and the loop would check nothing.
    for (auto* piece :
         crate.transform().Find("Pieces")->gameObject().GetComponentsInChildren<Engine::Rigidbody>(true))
        EXPECT_FALSE(piece->gameObject().ActiveSelf()) << "the pieces are gone after about 1.4 s";
}

TEST_F(MachinesTest, TrashBinPushedMoreThanEightUnitsSidewaysIsGoneAtTheNextCheckButNotWhenItFalls) {
    Ref<TrashController> sideways =
        Place("Obstacles/Trash Bin", "Trash Bin 1", {0, 0, 0}).GetComponent<TrashController>();
    Ref<TrashController> down =
        Place("Obstacles/Trash Bin", "Trash Bin 2", {6, 20, 0}).GetComponent<TrashController>();
    loop.Frame();
    sideways->transform().SetPosition({8.5f, 0, 0});
    // A drop of 18 units with x and z unchanged. Height does not count towards the limit of eight,
    // so this bin must outlast the check that removes the other.
    down->transform().SetPosition({6, 2, 0});
    // 0.9 s ends before the next check and 1.1 s after it, so the bin outlives its move by up to a
    // second.
    Run(0.9);
    EXPECT_TRUE(sideways) << "tested once a second";
    Run(0.2);
    EXPECT_FALSE(sideways);
    EXPECT_TRUE(down);
}

TEST_F(MachinesTest, PendulumSwingsOneUnitAndBackAndStopsWhereItIsWhenSwitchedOff) {
    Engine::GameObject& pendulum = Place("Obstacles/Pendulum", "Pendulum 1", {0, 0, 0});
    auto* controller = pendulum.GetComponent<PendulumController>();
    Engine::Transform* carriage = pendulum.transform().Find("Carriage");
    loop.Frame();
    const Vector3 start = controller->StartPosition();
    controller->Activate(true);
    // One swing takes two seconds, which puts the carriage at its far end, one unit along x.
    Run(2);
    EXPECT_NEAR(carriage->LocalPosition().x, start.x + 1, 0.02f);
    // Halfway through the swing back. The wide range only makes sure that the carriage is clear of
    // both ends when it is switched off.
    Run(1);
    const float midway = carriage->LocalPosition().x;
    EXPECT_GT(midway, start.x + 0.2f);
    EXPECT_LT(midway, start.x + 0.8f);
    controller->Activate(false);
    Run(1);
    // It neither finishes the swing nor returns to its start; the position has to stay the same to
    // within float rounding.
    EXPECT_FLOAT_EQ(carriage->LocalPosition().x, midway);
}

// Replaces the scene's floor with a small slab, so that a wheel can come to an edge within a hop
// or two.
class WheelTest : public MachinesTest {
protected:
    WheelTest() {
        floor->SetActive(false);
        ground = Engine::GameObject::Create("Ground");
        // The slab is one unit thick and centred at -0.5, which puts its top at y 0, where the
        // wheels are placed.
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<Engine::BoxCollider>()->SetSize({4, 1, 4});  // from z -2 to 2
    }
    WheelController& Wheel(Vector3 at) {
        auto* wheel = Place("Obstacles/Wheel", "Wheel 1", at).GetComponent<WheelController>();
        // Gives the new wheel one frame before a test uses it.
        loop.Frame();
        return *wheel;
    }
    Engine::GameObject* ground = nullptr;
};

TEST_F(WheelTest, AtTheEdgeItHopsTwoThirdsOfAUnitAndWithNoGroundAtAllItHopsInPlace) {
    // The landings fit hops of 2, 1 and 2/3 units, taking the longest that ends on the slab, whose
    // edge is at z 2. From 1.2 the first two would reach 3.2 and 2.2, so 2/3 is left and lands at
    // about 1.87. From 1.9 even that reaches 2.57, so the wheel turns round and goes 2 back to
    // -0.1.
    struct Case {
        float z;
        float landsAt;
        float direction;
    } cases[] = {{-0.5f, 1.5f, 1}, {0.5f, 1.5f, 1}, {1.2f, 1.2f + 2.0f / 3, 1}, {1.9f, -0.1f, -1}};
    for (const Case& c : cases) {
        WheelController& wheel = Wheel({0, 0, c.z});
        EXPECT_NEAR(wheel.FindPosition().z, c.landsAt, 1e-3f) << c.z;
        EXPECT_EQ(wheel.Direction(), c.direction) << c.z;
        // Removed at once, so that the next case has the slab to itself.
        Engine::DestroyImmediate(&wheel.gameObject());
    }
    ground->SetActive(false);
    WheelController& alone = Wheel({0, 3, 0});
    // With nowhere to land in either direction, the wheel keeps both its place and its forward
    // direction.
    EXPECT_NEAR(Vector3::Distance(alone.FindPosition(), {0, 3, 0}), 0, 1e-4f);
    EXPECT_EQ(alone.Direction(), 1);
}

TEST_F(WheelTest, HopsEveryTwoPointOneSecondsRestSquashAndJump) {
    WheelController& wheel = Wheel({0, 0, -1.5f});
    wheel.Activate(true);
    std::vector<double> takeOffs;
    bool airborne = false;
    // Steps one frame at a time to time each take-off to about a frame. The third is due at 1.6 +
    // 2 * 2.1 = 5.8 s, just inside the limit of 6 s.
    for (double t = 0; t < 6 && takeOffs.size() < 3; t += 1.0 / 60) {
        Run(1.0 / 60);
        const bool up = wheel.transform().Position().y > 0.05f;
        // Counts only the change from ground to air, so a jump lasting many frames is entered
        // once.
        if (up && !airborne) takeOffs.push_back(t);
        airborne = up;
    }
    ASSERT_EQ(takeOffs.size(), 3u);
    EXPECT_NEAR(takeOffs[0], 1.5 + 0.1, 0.05) << "a rest of 1.5 s and a squash of 0.1 s";
    // A rest of 1.5 s and a squash of 0.1 s leave 0.5 s of the 2.1 s for the jump.
    EXPECT_NEAR(takeOffs[1] - takeOffs[0], 2.1, 0.05);
    EXPECT_NEAR(takeOffs[2] - takeOffs[1], 2.1, 0.05);
}

TEST_F(WheelTest, CaughtMidJumpItKeepsItsPlaceAtScaleOneAndFallsAsASolidBodyOnce) {
    WheelController& wheel = Wheel({0, 0, -1.5f});
    wheel.Activate(true);
    // Rest, squash, then 0.25 s, which is the middle of the half-second jump.
    Run(1.5 + 0.1 + 0.25);
    const Vector3 caughtAt = wheel.transform().Position();
    EXPECT_GT(caughtAt.y, 0.3f) << "in the air";
    // The int stands for a rope and the bool for the platform's switch. The literal's type picks
    // the behaviour, so 1 and true are not interchangeable here.
    wheel.Activate(1);
    // Checked before any frame runs: catching the wheel undoes the stretching of the hop at once
    // and does not move it.
    EXPECT_EQ(wheel.transform().LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_LT(Vector3::Distance(wheel.transform().Position(), caughtAt), 1e-4f);
    EXPECT_FALSE(wheel.GetComponent<Engine::Rigidbody>()->IsKinematic());
    EXPECT_FALSE(wheel.GetComponent<Engine::Collider>()->IsTrigger());
    Run(1);
    EXPECT_LT(wheel.transform().Position().y, caughtAt.y) << "it falls";
    wheel.Activate(true);  // the platform's switch no longer makes it hop
    wheel.Activate(1);
    // Longer than a rest and a squash together (1.6 s), so a hop started again by either call
    // would have had time to begin.
    Run(2);
    EXPECT_EQ(wheel.transform().LocalScale(), (Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace Vantle::Testing
