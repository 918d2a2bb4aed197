/*
 * Checks that joints hold their bodies together while the world steps, that they let go when
 * destroyed, and that the world's lists stay in order as bodies leave. Scenes are built from balls
 * and hinges by hand, or by the ragdoll and chain builders, and are judged mainly by distances
 * between bodies. Steps moves the physics alone; after a Destroy a loop.Frame has to follow,
 * because the removal happens at the end of a frame.
 */
#include <gtest/gtest.h>

#include "engine/physics/builders/hinged_chain_builder.h"
#include "engine/physics/builders/ragdoll_builder.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_graph.h"
#include "tests/engine/physics/physics_scene.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;
using Vantle::Testing::AddBall;
using Vantle::Testing::AddGround;

namespace {

class JointTest : public Vantle::Testing::EngineTest {
protected:
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) PhysicsWorld::Step(0.02f);
    }
};

TEST_F(JointTest, HingeAddedAtRunTimeHoldsTheBodyAtTheAnchorAndIsReleasedOnDestroy) {
    Rigidbody* ball = AddBall({0, 10, 0});
    ball->SetUseGravity(true);
    Steps(10);
    EXPECT_LT(ball->transform().Position().y, 10);
    // Taken in the world after the fall, so the hinge has to hold the ball where it is now and not
    // where it was made.
    Vector3 pin = ball->transform().Position() + Vector3{0, 2, 0};

    // Hinge about z through a point 2 above: the ball swings below it, at radius 2.
    auto* hinge = ball->gameObject().AddComponent<HingeJoint>();
    hinge->SetAxis({0, 0, 1});
    // The anchor is in the ball's own space. The ball has fallen without turning, so 2 up from it
    // is the pin.
    hinge->SetAnchor({0, 2, 0});
    // Replaces the falling speed. 3 units/s lifts the ball by at most v^2 / 2g = 0.46 units, so it
    // swings and never loops.
    ball->SetVelocity({3, 0, 0});
    // Looks after each step, so that a hinge that stretches for a moment is noticed too.
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        EXPECT_NEAR(Vector3::Distance(ball->transform().Position(), pin), 2, 0.02f);
        EXPECT_NEAR(ball->transform().Position().z, 0, 1e-3f);
    }

    Destroy(hinge);
    loop.Frame();
    Vector3 before = ball->transform().Position();
    Steps(50);
    // Free fall for 1 s is about 4.9 units; asking for 2 leaves room for upward speed at the
    // release.
    EXPECT_LT(ball->transform().Position().y, before.y - 2);
}

// The middle body of a hanging chain goes: its two constraints go with it, the other bodies keep
// their order.
TEST_F(JointTest, ABodyThatGoesReleasesOnlyItsOwnJointsAndTheRestKeepTheirOrder) {
    Rigidbody* top = AddBall({0, 5, 0}, "Top");
    top->SetIsKinematic(true);
    Rigidbody* middle = AddBall({0, 3.5f, 0}, "Middle");
    Rigidbody* bottom = AddBall({0, 2, 0}, "Bottom");
    Rigidbody* spare = AddBall({4, 2, 0}, "Spare");
    // Kinematic, so that it stays in place without a joint. Made last, it has to move up in the
    // lists when the middle body goes.
    spare->SetIsKinematic(true);
    for (auto [body, above] : {std::pair{middle, top}, std::pair{bottom, middle}}) {
        auto* hinge = body->gameObject().AddComponent<HingeJoint>();
        hinge->SetAxis({0, 0, 1});
        // The joint sits on the lower body, and 1.5 up is the centre of the one above: 3.5 + 1.5 =
        // 5 and 2 + 1.5 = 3.5.
        hinge->SetAnchor({0, 1.5f, 0});
        hinge->SetConnectedBody(above);
    }
    Steps(20);
    // Without joints, 20 steps of free fall would take it down by about 0.8 units.
    EXPECT_NEAR(bottom->transform().Position().y, 2, 0.05f) << "held by the chain";

    Destroy(&middle->gameObject());
    loop.Frame();
    EXPECT_EQ(PhysicsWorld::Bodies(), (std::vector<Rigidbody*>{top, bottom, spare}));
    auto collidersOf = [](std::initializer_list<Rigidbody*> bodies) {
        std::vector<Collider*> out;
        for (Rigidbody* b : bodies) out.push_back(b->GetComponent<Collider>());
        return out;
    };
    EXPECT_EQ(PhysicsWorld::Colliders(), collidersOf({top, bottom, spare}));
    // The middle body's own hinge went with it. The bottom's hinge stays, though the body it was
    // connected to is gone.
    const std::vector<Joint*> bottomJoint{bottom->GetComponent<Joint>()};
    EXPECT_EQ(PhysicsWorld::Joints(), bottomJoint);
    bottom->SetVelocity({2, 0, 0});
    Steps(50);
    EXPECT_NEAR(Vector3::Distance(bottom->transform().Position(), {0, 3.5f, 0}), 1.5f, 0.05f)
        << "a joint whose connected body went holds on to the world where it was";
    EXPECT_NEAR(top->transform().Position().y, 5, 1e-4f);

    // A second removal finds its place in the lists as they were closed up after the first.
    Destroy(&spare->gameObject());
    // The spare body has no joint, so the joint list must come through this removal unchanged.
    loop.Frame();
    EXPECT_EQ(PhysicsWorld::Colliders(), collidersOf({top, bottom}));
    EXPECT_EQ(PhysicsWorld::Joints(), bottomJoint);
}

TEST_F(JointTest, HingeToAnotherBodyKeepsThemTogether) {
    Rigidbody* base = AddBall({0, 5, 0}, "Base");
    base->SetIsKinematic(true);
    Rigidbody* arm = AddBall({1.5f, 5, 0}, "Arm");
    auto* hinge = arm->gameObject().AddComponent<HingeJoint>();
    hinge->SetAxis({0, 0, 1});
    // In the arm's space this is the base's centre, which makes the swing radius 1.5.
    hinge->SetAnchor({-1.5f, 0, 0});
    hinge->SetConnectedBody(base);
    Steps(100);
    EXPECT_NEAR(Vector3::Distance(arm->transform().Position(), base->transform().Position()), 1.5f, 0.02f);
    // The arm starts level with the base at 5 and can reach 3.5 at the lowest.
    EXPECT_LT(arm->transform().Position().y, 4);  // swung down
}

TEST_F(JointTest, RagdollHasElevenBodiesOfTotalMassElevenThatStayJointed) {
    AddGround();
    Ragdoll doll = RagdollBuilder::Build({.position = {0, 2, 0}});
    ASSERT_EQ(doll.bodies.size(), 11u);
    // The bodies form a tree: each one but the pelvis has a joint to its parent, hence one joint
    // fewer.
    EXPECT_EQ(doll.joints.size(), 10u);
    float mass = 0;
    for (Rigidbody* b : doll.bodies) mass += b->Mass();
    EXPECT_FLOAT_EQ(mass, 11);

    // Each bone's distance to its parent bone stays what the build gave it while it falls and lands.
    std::vector<float> lengths;
    // The pelvis comes first and has no parent bone; its 0 keeps the indices in line, and the
    // check below starts at 1.
    for (Rigidbody* b : doll.bodies)
        lengths.push_back(b == doll.Pelvis() ? 0 : b->transform().LocalPosition().Magnitude());
    doll.Pelvis()->SetVelocity({3, 0, 0});
    loop.RunFrames(150);
    for (std::size_t i = 1; i < doll.bodies.size(); ++i) {
        Transform& t = doll.bodies[i]->transform();
        // Measured between world positions, which come from the simulated bodies and not from the
        // lengths stored at the build.
        EXPECT_NEAR(Vector3::Distance(t.Position(), t.Parent()->Position()), lengths[i], 0.03f) << t.Name();
    }
    EXPECT_LT(doll.Pelvis()->transform().Position().y, 1.0f);  // fell over
    EXPECT_GT(doll.Pelvis()->transform().Position().y, 0.0f);  // on the ground, not through it
}

TEST_F(JointTest, RemovingRagdollJointsLeavesLooseBodies) {
    Ragdoll doll = RagdollBuilder::Build({.position = {0, 10, 0}});
    Steps(1);
    // Destruction waits for the end of the frame, so the pointers in doll.joints hold through the
    // loop but must not be used after it.
    for (CharacterJoint* j : doll.joints) Destroy(j);
    loop.Frame();
    doll.bodies[2]->SetVelocity({0, 5, 0});  // the head flies off alone
    Steps(20);
    Transform& head = doll.bodies[2]->transform();
    // The head is still a child of its parent bone in the scene, yet moves on its own. Both fall
    // alike, so 5 units/s for 0.4 s puts them about 2 units apart.
    EXPECT_GT(Vector3::Distance(head.Position(), head.Parent()->Position()), 1.0f);
}

TEST_F(JointTest, HingedChainHangsFromItsBaseWithinItsLimits) {
    HingedChain leg = HingedChainBuilder::Build({.links = 3, .start = {0, 5, 0}});
    ASSERT_EQ(leg.links.size(), 3u);
    Steps(150);
    Transform& first = leg.links[0]->transform();
    EXPECT_NEAR(first.Position().y, 5, 0.02f);  // hinged to the world at its start
    for (HingeJoint* h : leg.joints) {
        // The angle is signed, so the limit is tested on both sides.
        EXPECT_GE(h->Angle(), -62);
        EXPECT_LE(h->Angle(), 62);
    }
    EXPECT_LT(leg.links[2]->transform().Position().y, 5);
}

}  // namespace
