/*
 * Checks how bodies and colliders move through the physics world: falling, switching to kinematic,
 * teleporting, following a parent, slowing, sleeping and losing a body. Two clocks drive the
 * tests. loop.RunFrames runs whole frames, in which fixed steps come due, while Steps calls the
 * world directly when an exact number of steps matters. Destroy takes effect at the end of a
 * frame, so a test that removes a body runs loop.Frame before it looks at the result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_graph.h"
#include "tests/engine/physics/physics_scene.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;
using Vantle::Testing::AddBall;
using Vantle::Testing::AddGround;

namespace {

class BodyTest : public Vantle::Testing::EngineTest {
protected:
    // Advances the world by n x 0.02 s with no frame around it, so 10 steps are 0.2 s and no
    // deferred destruction runs in between.
    void Steps(int n) {
        // 3 frames of 1/60 s hold 2.5 steps of 0.02 s; step by whole frames and count fixed steps.
        for (int i = 0; i < n; ++i) PhysicsWorld::Step(0.02f);
    }
};

TEST_F(BodyTest, FallsUnderGravityAndRestsOnTheGround) {
    AddGround();
    Rigidbody* ball = AddBall({0, 3, 0});
    loop.RunFrames(6);  // 0.1 s: five fixed steps
    // One step adds about 0.2 units/s, four times the tolerance, so a step too many or too few
    // fails here.
    EXPECT_NEAR(ball->Velocity().y, -9.81f * 0.1f, 0.05f);
    EXPECT_LT(ball->transform().Position().y, 3);
    loop.RunFrames(180);
    // The ground's top is at y = 0 and the ball's radius is 0.5. The fall of 2.5 units takes about
    // 0.7 s of these 3 s, and the rest is for settling.
    EXPECT_NEAR(ball->transform().Position().y, 0.5f, 0.05f);
    EXPECT_LT(ball->Velocity().Magnitude(), 0.05f);
}

TEST_F(BodyTest, KinematicSwitchMidFlightFreezesTheBodyAndReleasesItAtRest) {
    Rigidbody* ball = AddBall({0, 10, 0});
    ball->SetVelocity({5, 0, 0});
    loop.RunFrames(15);
    Vector3 frozenAt = ball->transform().Position();
    // 5 units/s for 0.25 s is a little over 1 unit: proof that the ball was in flight before the
    // switch.
    EXPECT_GT(frozenAt.x, 1);

    ball->SetIsKinematic(true);
    loop.RunFrames(30);
    // Compared exactly: a kinematic body that nobody moves must not drift at all.
    EXPECT_EQ(ball->transform().Position(), frozenAt);
    EXPECT_EQ(ball->Velocity(), Vector3::Zero());

    // A kinematic body follows kinematic moves, sweeping there within one step.
    ball->MovePosition(frozenAt + Vector3{0, 1, 0});
    PhysicsWorld::Step(0.02f);
    EXPECT_NEAR(ball->transform().Position().y, frozenAt.y + 1, 1e-4f);

    ball->SetIsKinematic(false);
    // The kinematic move covered 1 unit in 0.02 s, which is 50 units/s; none of that may be left
    // in the released body.
    EXPECT_EQ(ball->Velocity(), Vector3::Zero());
    Steps(10);
    EXPECT_NEAR(ball->transform().Position().x, frozenAt.x, 1e-4f);  // no sideways speed left
    EXPECT_NEAR(ball->Velocity().y, -9.81f * 0.2f, 0.05f);
}

TEST_F(BodyTest, MovedTransformTeleportsASimulatedBody) {
    Rigidbody* ball = AddBall({0, 10, 0});
    Steps(5);
    // The body already has a simulated pose, and the written transform has to win over it at the
    // next step.
    ball->transform().SetPosition({4, 20, 0});
    Steps(1);
    EXPECT_NEAR(ball->transform().Position().x, 4, 1e-4f);
    // After six steps the fall is at most about 1.2 units/s, or 0.024 units in one step, well
    // inside the tolerance.
    EXPECT_NEAR(ball->transform().Position().y, 20, 0.1f);
}

TEST_F(BodyTest, MovingAnAncestorMovesTheBodiesAndStaticsUnderIt) {
    auto* holder = GameObject::Create("Holder");
    auto* inner = GameObject::Create("Inner", &holder->transform());
    auto* ballObject = GameObject::Create("Ball", &inner->transform());
    ballObject->transform().SetLocalPosition({0, 10, 0});
    ballObject->AddComponent<SphereCollider>();
    auto* ball = ballObject->AddComponent<Rigidbody>();
    auto* ledge = GameObject::Create("Ledge", &holder->transform());
    // This box has no body on it or above it, so it is static and follows its parent's transform
    // alone.
    ledge->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    Steps(5);
    // Twice in a row without a step between: the second move finds the body's pose already stale.
    holder->transform().SetPosition({4, 0, 0});
    inner->transform().SetLocalPosition({0, 20, 0});
    Steps(1);
    EXPECT_NEAR(ball->transform().Position().x, 4, 1e-4f);
    // Inner's 20 and the ball's own 10 put it near 30, less a short fall. With the second move
    // lost it would be near 10.
    EXPECT_GT(ball->transform().Position().y, 25);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({4, 5, 0}, {0, -1, 0}, 10, Physics::DefaultRaycastLayers, hit));
    EXPECT_EQ(hit.transform, &ledge->transform());
    // The ledge's old place must be empty: the static collider moved and left nothing behind.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, Physics::DefaultRaycastLayers, hit));
}

TEST_F(BodyTest, ColliderWithoutItsOwnBodyMovesWithTheBodyAbove) {
    Rigidbody* ball = AddBall({0, 10, 0});
    auto* arm = GameObject::Create("Arm", &ball->transform());
    arm->transform().SetLocalPosition({2, 0, 0});
    auto* box = arm->AddComponent<BoxCollider>();
    EXPECT_EQ(box->AttachedRigidbody(), ball);
    Steps(10);
    // Free fall gives the pair no spin, so the arm, which starts level with the ball, stays level
    // with it.
    EXPECT_NEAR(arm->transform().Position().y, ball->transform().Position().y, 1e-4f);
    EXPECT_LT(arm->transform().Position().y, 10);
}

TEST_F(BodyTest, DestroyedBodyLeavesItsCollidersToTheBodyAboveOrStatic) {
    // pelvis (body) > leg (body, capsule); destroying the leg's body makes its capsule part of the pelvis.
    Rigidbody* pelvis = AddBall({0, 10, 0}, "Pelvis");
    pelvis->SetMass(10);
    auto* leg = GameObject::Create("Leg", &pelvis->transform());
    leg->transform().SetLocalPosition({0, -1, 0});
    auto* capsule = leg->AddComponent<CapsuleCollider>();
    // The capsule exists before this body does, so adding the body has to take it over from the
    // pelvis.
    auto* legBody = leg->AddComponent<Rigidbody>();
    EXPECT_EQ(capsule->AttachedRigidbody(), legBody);

    Destroy(legBody);
    loop.Frame();  // the destruction runs at the end of the frame
    EXPECT_EQ(capsule->AttachedRigidbody(), pelvis);
    pelvis->SetVelocity({0, 0, 3});
    Vector3 offset = leg->transform().Position() - pelvis->transform().Position();
    Steps(20);
    Vector3 now = leg->transform().Position() - pelvis->transform().Position();
    EXPECT_NEAR(Vector3::Distance(now, offset), 0, 1e-4f);
    // 3 units/s for 20 steps of 0.02 s is 1.2 units.
    EXPECT_GT(pelvis->transform().Position().z, 1);

    // With no body left above, the capsule stays where it is and stops things.
    Destroy(pelvis);
    // The body component goes, not its object, so the leg under it stays in the scene.
    loop.Frame();
    EXPECT_EQ(capsule->AttachedRigidbody(), nullptr);
    Vector3 legAt = leg->transform().Position();
    Rigidbody* ball = AddBall(legAt + Vector3{0, 3, 0});
    loop.RunFrames(120);
    EXPECT_EQ(leg->transform().Position(), legAt);
    // Two seconds of free fall would be nearly 20 units, so a ball still above the leg has been
    // stopped.
    EXPECT_GT(ball->transform().Position().y, legAt.y + 0.5f);
}

TEST_F(BodyTest, DragSlowsAndGravityCanBeOff) {
    Rigidbody* ball = AddBall({0, 0, 0});
    ball->SetUseGravity(false);
    ball->SetDrag(1);
    ball->SetVelocity({10, 0, 0});
    // With a drag of 1 the factor is 1 - 1 x 0.02 = 0.98 a step; 0.98 to the 50th is about 0.364,
    // which leaves about 3.6 units/s.
    Steps(50);
    // 1 - drag x step per step for 50 steps.
    EXPECT_NEAR(ball->Velocity().x, 10 * std::pow(0.98f, 50.0f), 0.05f);
    // Exactly zero, since with gravity off nothing acts along y.
    EXPECT_EQ(ball->Velocity().y, 0);
}

TEST_F(BodyTest, SleepsWhenAskedAndWakesUp) {
    Rigidbody* ball = AddBall({0, 5, 0});
    ball->Sleep();
    Steps(10);
    EXPECT_TRUE(ball->IsSleeping());
    // There is no ground under the ball, so it hangs in the air just because sleeping bodies skip
    // gravity.
    EXPECT_EQ(ball->transform().Position().y, 5);
    ball->WakeUp();
    Steps(10);
    EXPECT_LT(ball->transform().Position().y, 5);
}

TEST_F(BodyTest, ColliderBoundsFollowScaleAndCenter) {
    auto* o = GameObject::Create("Box");
    o->transform().SetPosition({1, 2, 3});
    o->transform().SetLocalScale({2, 1, 1});
    auto* box = o->AddComponent<BoxCollider>();
    box->SetCenter({0.5f, 0, 0});
    Aabb b = box->Bounds();
    // The centre offset is local and is scaled with the object: 1 + 0.5 x 2 = 2.
    EXPECT_NEAR(b.center.x, 2, 1e-5f);
    EXPECT_NEAR(b.Size().x, 2, 1e-4f);
    EXPECT_NEAR(b.Size().y, 1, 1e-4f);
}

TEST_F(BodyTest, EmptyWorldStepsWithoutCreatingAnything) {
    loop.RunFrames(10);
    // Ten frames cover several fixed steps, which must pass without adding a body or a collider.
    EXPECT_TRUE(PhysicsWorld::Empty());
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, -1, 0}, 10, Physics::AllLayers, hit));
}

}  // namespace
