// The four special ropes from their content templates, shot at real enemies on a small scene: what
// the first end does on its own, what each connection rule does, and what a rope lost before it
// connects takes back.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/resources/resources.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/enemies/effects/electric_controller.h"
#include "game/enemies/effects/fire_controller.h"
#include "game/enemies/physic_controller.h"
#include "game/obstacles/gas_bottle_controller.h"
#include "game/player/end_of_rope_controller.h"
#include "game/player/rope_controller.h"
#include "game/session/platform_manager.h"
#include "game/session/play_events.h"
#include "tests/game/enemies/enemy_scene.h"

namespace Vantle::Testing {
namespace {

using Engine::Ref;
using Engine::Vector3;
using Scripts::Game::PlayEvents;
using Scripts::Game::Controllers::Enemy::StaticEnemyController;
using Scripts::Game::Controllers::Obstacles::GasBottleController;
using Scripts::Game::Controllers::Player::RopeController;

class SpecialRopesTest : public EnemyScene {
protected:
    SpecialRopesTest() { PlayOnAPlatform(); }

    StaticEnemyController& Enemy(Vector3 at) {
        auto& enemy = SpawnStanding(at);
        // The enemy is spawned standing and then activated with the player's transform.
        enemy.ActivateEnemy(player->transform());
        return enemy;
    }
    Engine::GameObject& Wall(Vector3 at) {
        auto* wall = Engine::GameObject::Create("Wall", &platform->transform());
        wall->transform().SetPosition(at);
        wall->AddComponent<Engine::BoxCollider>()->SetSize({1, 3, 1});
        return *wall;
    }
    /// A rope of the template at `path`, held at `hand`, as the shooter makes one.
    RopeController& Rope(const std::string& path, Vector3 hand = {0, 1, -2}) {
        Engine::GameObject* copy = Engine::Instantiate(*Engine::Resources::Load<Engine::GameObject>(path));
        copy->transform().SetPosition(hand);
        // Kept as a Ref because several tests let the rope destroy itself and then ask whether it
        // is still there.
        rope = copy->GetComponent<RopeController>();
        return *rope;
    }
    /// Shoots the rope's next end at `target` and runs until it stuck (or the rope is gone).
    void ShootAt(Vector3 target) {
        // Read before the shot, so the loop below can tell a new hit from the earlier one.
        const int hits = rope->HitCount();
        auto* end =
            rope->ShooCount() == 0 ? rope->EndOfRopeControllerFirst() : rope->EndOfRopeControllerSecond();
        rope->Shoot((target - end->transform().Position()).Normalized());
        // Stops at a new hit, at the loss of the rope, or after 40 frames, about 0.67 s and longer
        // than a flight. The test of rope comes before HitCount, since a missed flight destroys it
        // during this loop.
        for (int frame = 0; frame < 40 && rope && rope->HitCount() == hits; ++frame) loop.Frame();
    }
    // Reads the main body, so that a second shot aims at where the enemy is now and not at where
    // it was spawned.
    static Vector3 Chest(StaticEnemyController& enemy) { return enemy.MainRigidBody()->Position(); }

    Ref<RopeController> rope;
};

TEST_F(SpecialRopesTest, FireRopeOnAnEnemyBurnsItToDeathTwoSecondsAfterTheFirstHit) {
    auto& burning = Enemy({0, 0, 4});
    Wall({0, 1.5f, 12});
    Rope("Ropes/Fire Rope");
    ShootAt(Chest(burning));
    ASSERT_EQ(rope->HitCount(), 1);
    const double hitAt = Engine::Time::GameTime();
    EXPECT_TRUE(burning.fireController->IsActive());
    // The wall's front face is at 12 - 0.5 = 11.5. From the hand at z = -2 that is 13.5 units,
    // within reach of one flight.
    ShootAt({0, 1.5f, 11.5f});
    ASSERT_EQ(rope->HitCount(), 2);
    while (!burning.IsDead() && Engine::Time::GameTime() - hitAt < 2.5) loop.Frame();
    EXPECT_TRUE(burning.IsDead());
    // Two seconds of burning plus two frames of slack. The count starts at the first hit, so
    // connecting the rope must not restart it.
    EXPECT_LE(Engine::Time::GameTime() - hitAt, 2.0 + 2.0 / 60);
    EXPECT_EQ(PlayEvents::LastKill.by, "Fire Rope");
}

TEST_F(SpecialRopesTest, FireRopeEndsPulledTogetherBlowUpEveryEnemyNearTheirMidpointAtOnce) {
    // The wall stands off to the side, so that the second end flies past the tied enemy.
    auto& tied = Enemy({-2, 0, 4});
    // When the rope connects, the midpoint of its ends is near x = 0.5, z = 6.25. This enemy is
    // about 3.9 from it and the one called away about 5.3. The pull towards the wall then brings
    // the midpoint nearer to this one.
    auto& beside = Enemy({4, 0, 8});
    auto& away = Enemy({-4, 0, 9});
    Wall({3, 1, 9});
    Rope("Ropes/Fire Rope");
    ShootAt(Chest(tied));
    const double hitAt = Engine::Time::GameTime();
    ShootAt({3, 1, 8.5f});
    ASSERT_EQ(rope->HitCount(), 2);
    while (!beside.IsDead() && Engine::Time::GameTime() - hitAt < 1.9) loop.Frame();
    EXPECT_TRUE(beside.IsDead()) << "the blast comes before the fire's two seconds";
    EXPECT_TRUE(tied.IsDead());
    EXPECT_EQ(PlayEvents::LastKill.cause, "Explosion");
    EXPECT_FALSE(away.IsDead());
}

TEST_F(SpecialRopesTest, FireRopeLostBeforeItsSecondEndSticksPutsItsFireOut) {
    auto& enemy = Enemy({0, 0, 4});
    Rope("Ropes/Fire Rope");
    ShootAt(Chest(enemy));
    ASSERT_TRUE(enemy.fireController->IsActive());
    ShootAt({0, 30, -2});  // into the sky: the flight ends after 0.5 s and takes the rope down
    // Outlasts both the flight and the two-frame wait, so the rope is certain to be gone.
    loop.RunFrames(40);
    EXPECT_FALSE(rope);
    EXPECT_FALSE(enemy.fireController->IsActive());
    // Longer than the two seconds a fire needs to kill, so an enemy still alive shows that it
    // really went out.
    Run(2.5);
    EXPECT_FALSE(enemy.IsDead());
}

TEST_F(SpecialRopesTest, ElectricRopeFromAnEnemyToAPylonShocksEveryEnemyNearThePylonEnd) {
    auto& tied = Enemy({0, 0, 4});
    Place("Obstacles/Tesla", "Tesla 1", {3, 0, 9});
    // About 1.9 from the point aimed at on the pylon, (3, 8.5) in x and z; the far enemy is about
    // 7 away from it.
    auto& near = Enemy({4.6f, 0, 9.6f});
    auto& far = Enemy({-4, 0, 9});
    const int nearHits = near.HitCount();
    Rope("Ropes/Electric Rope");
    ShootAt(Chest(tied));
    ShootAt({3, 1.5f, 8.5f});
    ASSERT_EQ(rope->HitCount(), 2);
    // No frame runs after the connection, so the shock must land with the second hit, and it
    // counts for exactly the rope's damage.
    EXPECT_EQ(near.HitCount(), nearHits + rope->Damage());
    EXPECT_EQ(far.HitCount(), 0);
}

TEST_F(SpecialRopesTest, ElectricRopeTyingTwoEnemiesElectrocutesBoth) {
    auto& first = Enemy({-1.5f, 0, 5});
    auto& second = Enemy({1.5f, 0, 5});
    Rope("Ropes/Electric Rope");
    ShootAt(Chest(first));
    ShootAt(Chest(second));
    ASSERT_EQ(rope->HitCount(), 2);
    EXPECT_TRUE(first.electricController->IsActive());
    EXPECT_TRUE(second.electricController->IsActive());
    // Far shorter than the shock of a single end, which needs more than a second, so these deaths
    // come from the connection.
    Run(0.6);
    EXPECT_TRUE(first.IsDead());
    EXPECT_TRUE(second.IsDead());
    EXPECT_EQ(PlayEvents::LastKill.cause, "Electricity");
    EXPECT_EQ(PlayEvents::LastKill.by, "Electric Rope");
}

TEST_F(SpecialRopesTest, ElectricRopeWithBothEndsOnOneEnemyRestartsItsDeadlyShockAtConnection) {
    auto& enemy = Enemy({0, 0, 5});
    Rope("Ropes/Electric Rope");
    ShootAt(Chest(enemy));
    const double firstHit = Engine::Time::GameTime();
    // Sets the two hits half a second apart, so that a shock counted from the first can be told
    // from one counted from the second.
    Run(0.5);
    ShootAt(Chest(enemy) + Vector3{0, 0.4f, 0});
    ASSERT_EQ(rope->HitCount(), 2);
    // At least 0.5 s after the first hit. The check at 2.1 s from that hit therefore falls at most
    // 1.6 s into the restarted shock, which must then kill within 2.2 s of this moment.
    const double connected = Engine::Time::GameTime();
    EXPECT_FALSE(enemy.electricController->IsActive()) << "one enemy is not electrocuted by itself";
    while (Engine::Time::GameTime() - firstHit < 2.1) loop.Frame();
    EXPECT_FALSE(enemy.IsDead()) << "the shock started over when the rope connected";
    while (!enemy.IsDead() && Engine::Time::GameTime() - connected < 2.2) loop.Frame();
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_EQ(PlayEvents::LastKill.cause, "ElectricShock");
}

TEST_F(SpecialRopesTest, ElectricRopeLostBeforeItConnectsLiftsItsShock) {
    auto& enemy = Enemy({0, 0, 4});
    Rope("Ropes/Electric Rope");
    ShootAt(Chest(enemy));
    ShootAt({0, 30, -2});
    // Outlasts the 2.2 s within which a shock that was still running would have killed.
    Run(3);
    EXPECT_FALSE(rope);
    EXPECT_FALSE(enemy.IsDead());
}

TEST_F(SpecialRopesTest, DartAndFireRopesSendAGasBottleUpBeforeTheSecondEndIsShot) {
    for (const char* path : {"Ropes/Dart Rope", "Ropes/Fire Rope"}) {
        SCOPED_TRACE(path);
        // A Ref, because the bottle destroys itself before the end of the pass.
        Engine::Ref<GasBottleController> bottle =
            Place("Obstacles/Gas Bottle", "Gas Bottle 1", {0, 0, 6}).GetComponent<GasBottleController>();
        // Lets the bottle have a frame in the scene before its starting height is read.
        loop.Frame();
        const float startY = bottle->transform().Position().y;
        Rope(path);
        ShootAt({0, 0.8f, 6});
        ASSERT_EQ(rope->HitCount(), 1);
        // Only one end has been shot: the hit alone sets the bottle off, without a connection.
        EXPECT_TRUE(bottle->IsActive);
        Run(0.5);
        EXPECT_GT(bottle->transform().Position().y, startY + 2);
        Run(1.5);
        EXPECT_FALSE(bottle);
        // The rope may or may not outlive the bottle. What is left is removed and a frame is run,
        // so that the next pass starts without it.
        if (rope) Engine::Destroy(&rope->gameObject());
        loop.Frame();
    }
}

TEST_F(SpecialRopesTest, IceRopeFreezesAnEnemyIntoOnePieceAndHangsOnItsMainBody) {
    auto& enemy = Enemy({0, 0, 4});
    Wall({0, 1.5f, 12});
    Rope("Ropes/Ice Rope");
    ShootAt(Chest(enemy));
    // The freeze leaves a single body in the list as soon as the first end hits, before the rope
    // connects.
    EXPECT_EQ(enemy.physicController->RigidBodies.size(), 1u);
    ShootAt({0, 1.5f, 11.5f});
    ASSERT_EQ(rope->HitCount(), 2);
    auto* hinge = rope->EndOfRopeControllerFirst()->GetComponent<Engine::HingeJoint>();
    ASSERT_NE(hinge, nullptr);
    // The hinge must go to the body that remains after the freeze; joined to any other part, the
    // rope would not pull the frozen enemy as one piece.
    EXPECT_EQ(hinge->ConnectedBody(), enemy.MainRigidBody());
    Run(1);
    EXPECT_FALSE(enemy.IsDead()) << "the freeze alone does not kill";
}

}  // namespace
}  // namespace Vantle::Testing
