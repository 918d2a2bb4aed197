// The obstacles that kill by a status effect, built from their content templates on a small scene
// with real enemies: the pylon, the trampoline, the gas bottle and its chain reaction, and what each
// kill reports as its cause.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/electric_arcs.h"
#include "engine/render/gl/scene_batches.h"
#include "engine/resources/resources.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "game/enemies/effects/shock_arcs.h"
#include "game/enemies/physic_controller.h"
#include "game/obstacles/death_cause.h"
#include "game/obstacles/gas_bottle_controller.h"
#include "game/obstacles/trampoline_controller.h"
#include "game/session/platform_manager.h"
#include "game/session/play_events.h"
#include "tests/game/enemies/enemy_scene.h"

namespace Vantle::Testing {
namespace {

using Engine::Vector3;
using Scripts::Game::PlayEvents;
using Scripts::Game::Controllers::Enemy::ShockArcs;
using Scripts::Game::Controllers::Obstacles::GasBottleController;
using Scripts::Game::Controllers::Obstacles::KindName;
using Scripts::Game::Controllers::Obstacles::TrampolineController;

class LethalObstaclesTest : public EnemyScene {
protected:
    LethalObstaclesTest() { PlayOnAPlatform(); }

    /// An awake standing enemy at `position`, thrown as a ragdoll: every bone gets `velocity`.
    Scripts::Game::Controllers::Enemy::StaticEnemyController& Thrown(Vector3 position, Vector3 velocity) {
        auto& enemy = SpawnStanding(position);
        enemy.ActivateEnemy(player->transform());
        enemy.ActivatePhysic();
        // Set after the switch to physics and on each body, so the whole figure flies as one
        // instead of being dragged along by a single bone.
        for (const auto& body : enemy.physicController->RigidBodies)
            if (body) body->SetVelocity(velocity);
        return enemy;
    }
};

TEST_F(LethalObstaclesTest, PylonElectrocutesAnEnemyThrownAtItHalfASecondAfterTheTouch) {
    Engine::GameObject& pylon = Place("Obstacles/Tesla", "Tesla 2", {1.5f, 0, 0});
    auto& enemy = Thrown({-0.5f, 0, 0}, {8, 0, 0});
    Run(0.3);
    ASSERT_FALSE(enemy.IsDead());
    // Frozen in its pose while the current runs.
    EXPECT_TRUE(enemy.MainRigidBody()->IsKinematic());
    // Arcs crackle over the body and reach it from the pylon's charged ball; the renderer gathers them.
    const Engine::ElectricArcs* arcs = ShockArcs::Of(enemy.gameObject());
    ASSERT_NE(arcs, nullptr);
    EXPECT_TRUE(arcs->Showing());
    const Engine::Transform* ball = pylon.transform().Find("Ball");
    EXPECT_TRUE(std::any_of(arcs->Arcs().begin(), arcs->Arcs().end(),
                            [&](const auto& arc) { return arc.from.on.Get() == ball; }));
    EXPECT_GE(arcs->Arcs().size(), 10u) << "along the bones, besides the ones from the pylon";
    Engine::SceneBatches batches;
    batches.Collect(Engine::SceneGraph::LiveComponents());
    EXPECT_EQ(std::count(batches.Arcs().begin(), batches.Arcs().end(), arcs), 1);
    Run(0.6);
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_EQ(PlayEvents::LastKill.cause, "Electricity");
    EXPECT_EQ(PlayEvents::LastKill.by, "Tesla");
    EXPECT_FALSE(arcs->Showing()) << "the arcs end with the current";
}

TEST_F(LethalObstaclesTest, TrampolineBouncesAnEnemyUpAndKillsItAndTheBedBouncesOnceFromRest) {
    Engine::GameObject& trampoline = Place("Obstacles/Trampoline", "Trampoline 1", {0, 0, 0});
    // The controller sits on the child named Bed, not on the root of the template.
    auto* bed = trampoline.transform().Find("Bed")->gameObject().GetComponent<TrampolineController>();
    ASSERT_NE(bed, nullptr);
    loop.Frame();
    EXPECT_EQ(bed->GetAnimator()->GetCurrentClipName(0), TrampolineController::DefaultClip);
    auto& enemy = Thrown({0, 2, 0}, {0, -4, 0});
    float fastestUp = 0;
    int bounces = 0;
    std::string clip = bed->GetAnimator()->GetCurrentClipName(0);
    // Watches for up to a second, but stops at the enemy's death, so the peak speed and the bounce
    // count cover the time it was alive.
    for (int frame = 0; frame < 60 && !enemy.IsDead(); ++frame) {
        loop.Frame();
        fastestUp = std::max(fastestUp, enemy.MainRigidBody()->Velocity().y);
        const std::string now = bed->GetAnimator()->GetCurrentClipName(0);
        // Counts a change away from the resting clip; the return to rest is not counted, nor is a
        // change between two other clips.
        if (now != clip && clip == TrampolineController::DefaultClip) ++bounces;
        clip = now;
    }
    EXPECT_EQ(bounces, 1) << "a pile of body parts landing plays one bounce";
    // The throw started downwards at 4 units/s, so a rise this fast has to come from the bed.
    EXPECT_GT(fastestUp, 25);
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_EQ(PlayEvents::LastKill.cause, "Trampoline");
    EXPECT_EQ(PlayEvents::LastKill.by, "Trampoline");
}

TEST_F(LethalObstaclesTest, GasBottleRisesTenAndAHalfUnitsThenBlowsUpOnce) {
    // A Ref turns false once its object is destroyed, so it can be tested after the bottle has
    // blown up, where a plain pointer would dangle.
    Engine::Ref<GasBottleController> bottle =
        Place("Obstacles/Gas Bottle", "Gas Bottle 1", {0, 0, 0}).GetComponent<GasBottleController>();
    loop.Frame();
    bottle->Activate(1);
    bottle->Activate(1);  // set off once: a second rope changes nothing
    // 9.8 units in 1.4 s is 7 units/s, which puts the full 10.5 units at 1.5 s. This check falls
    // just before the blast and the one at 1.7 s just after it.
    Run(1.4);
    ASSERT_TRUE(bottle);
    EXPECT_NEAR(bottle->transform().Position().y, 9.8f, 0.25f);
    EXPECT_FALSE(bottle->ExplosionRange()->ActiveSelf());
    Run(0.3);
    EXPECT_FALSE(bottle);
}

TEST_F(LethalObstaclesTest, GasBottleBlastKillsTheEnemiesItReachesAndLeavesTheBottlesBesideIt) {
    // Laid on its side, the first bottle flies along +x and blows up at the origin.
    Engine::GameObject& first = Place("Obstacles/Gas Bottle", "Gas Bottle 1", {-10.5f, 0.6f, 0});
    first.transform().SetRotation(Engine::Quaternion::Euler(0, 0, -90));
    Engine::Ref<GasBottleController> second =
        Place("Obstacles/Gas Bottle", "Gas Bottle 2", {1.5f, 0, 2}).GetComponent<GasBottleController>();
    Engine::Ref<GasBottleController> far =
        Place("Obstacles/Gas Bottle", "Gas Bottle 3", {9, 0, 0}).GetComponent<GasBottleController>();
    auto& near = SpawnStanding({0, 0, -1.5f});
    near.ActivateEnemy(player->transform());
    auto& away = SpawnStanding({6, 0, -3});
    away.ActivateEnemy(player->transform());
    first.GetComponent<GasBottleController>()->Activate(1);
    Run(1.7);
    EXPECT_TRUE(near.IsDead());
    EXPECT_EQ(PlayEvents::LastKill.cause, "Explosion");
    EXPECT_EQ(PlayEvents::LastKill.by, "Gas Bottle");
    // A blast acts through enemies' bodies only: bottles go off when a rope sets them off.
    ASSERT_TRUE(second) << "a bottle inside the blast stays";
    EXPECT_FALSE(second->IsActive);
    EXPECT_TRUE(far);
    EXPECT_FALSE(away.IsDead());
}

TEST(KillCauseNames, InstanceNumbersAndCloneMarksAreDropped) {
    EXPECT_EQ(KindName("Tesla 2"), "Tesla");
    EXPECT_EQ(KindName("Gas Bottle 12"), "Gas Bottle");
    // The clone mark is cut without a space before it, while a number is cut only together with
    // the space in front: "Rope2" below keeps its digit.
    EXPECT_EQ(KindName("Fire Rope(Clone)"), "Fire Rope");
    EXPECT_EQ(KindName("Saw"), "Saw");
    // The rule goes by form alone, so a number that means something in a name is lost as well.
    EXPECT_EQ(KindName("Level 3"), "Level");
    EXPECT_EQ(KindName("Rope2"), "Rope2");
}

}  // namespace
}  // namespace Vantle::Testing
