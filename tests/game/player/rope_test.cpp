// The rope and its ends on small scenes: flight, sticking, connection, the distance watch, the
// four-ends-per-object rule and the five-rope cap.
#include <gtest/gtest.h>

#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/resources/resources.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/bootstrap/register_types.h"
#include "game/player/end_of_rope_controller.h"
#include "game/player/ropes_manager.h"
#include "tests/game/player/player_fixture.h"

namespace Vantle::Testing {
namespace {

using Engine::Ref;
using Engine::Vector3;
using Scripts::Game::Controllers::Player::EndOfRopeController;
using Scripts::Game::Managers::RopesManager;

class RopeTest : public PlayerTest {
protected:
    // Level 3 lies just past the two tutorial levels, so these ropes fly under the ordinary rules.
    RopeTest() { SetLevel(3); }
};

TEST_F(RopeTest, FlightThatFindsNothingGivesUpAfterHalfASecondAndFifteenUnits) {
    Ref<RopeController> rope = MakeRope({0, 0, 0});
    Ref<EndOfRopeController> end = rope->EndOfRopeControllerFirst();
    rope->Shoot(Vector3::Forward());
    // Read before any frame runs, so the whole flight is measured.
    const double shotAt = Engine::Time::GameTime();

    ASSERT_TRUE(RunUntil([&] { return rope->IsDestroyed(); }));
    // The end of the flight is only noticed on a frame, so the tolerance is one frame at 60 per
    // second plus rounding. Half a second split into 25 steps is 0.02 s a step, or 30 units a
    // second.
    EXPECT_NEAR(Engine::Time::GameTime() - shotAt, 0.5, 1.0 / 60 + 1e-6);
    // 25 steps of 0.6 units, each looking 1.2 units ahead.
    EXPECT_NEAR(end->transform().Position().z, 15, 1e-3);
    // IsDestroyed already holds here, but the objects live on for two more frames. The end's
    // position therefore has to be read before this line, and the two Refs turn false only after
    // it.
    loop.RunFrames(2);
    EXPECT_FALSE(rope);
    EXPECT_FALSE(end);
}

TEST_F(RopeTest, EndSticksToAPlainObjectAndStaysItsChild) {
    Engine::GameObject* wall = Box("Wall", {0, 0, 5}, {4, 4, 0.2f});
    Ref<RopeController> rope = MakeRope({0, 0, 0});
    EndOfRopeController* end = rope->EndOfRopeControllerFirst();
    rope->Shoot(Vector3::Forward());

    // CanTriggered turning false is the sign that the end has stuck and takes no further hits.
    ASSERT_TRUE(RunUntil([&] { return !end->CanTriggered(); }, 60));
    EXPECT_EQ(end->StaticObjectTransform(), &wall->transform());
    EXPECT_EQ(end->transform().Parent(), &wall->transform());
    // The wall is 0.2 deep around z = 5, so its near face is at 5 - 0.1 = 4.9, and the end rests
    // on that face.
    EXPECT_NEAR(end->transform().Position().z, 4.9f, 1e-3);
    EXPECT_EQ(rope->HitCount(), 1);
    loop.RunFrames(60);  // long past the flight's half second: a stuck end keeps its rope
    ASSERT_TRUE(rope);
    EXPECT_NEAR(end->transform().Position().z, 4.9f, 1e-3);
}

TEST_F(RopeTest, EndStuckToAStretchedGroundKeepsItsOwnSizeAndGoesWithIt) {
    // Grounds are unit boxes scaled to their size, as the locations author them.
    Engine::GameObject* ground = Box("Ground", {0, 0, 5}, {1, 1, 1});
    // An uneven scale is what makes this case hard: a child attached without any correction would
    // be stretched 13 times in x and flattened to a fifth in z.
    ground->transform().SetLocalScale({13, 1, 0.2f});
    Ref<RopeController> rope = MakeRope({0, 0, 0});
    EndOfRopeController* end = rope->EndOfRopeControllerFirst();
    // Taken before the shot, because sticking puts the end under the scaled ground.
    const Vector3 size = end->transform().LossyScale();
    rope->Shoot(Vector3::Forward());

    ASSERT_TRUE(RunUntil([&] { return !end->CanTriggered(); }, 60));
    EXPECT_EQ(end->StaticObjectTransform(), &ground->transform());
    // Asks only that the end is below the ground in the hierarchy, not that the ground is its
    // direct parent, as the test with the unscaled wall does.
    ASSERT_TRUE(end->transform().IsChildOf(ground->transform()));
    for (Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
        // The end's own axes keep their length in the world: no squashing, whatever way it faces.
        Vector3 a = end->transform().TransformPoint(axis) - end->transform().Position();
        // The dot product picks one component of the size: for Up it is size.y. The length of a,
        // the end's local unit axis carried into the world, must equal it.
        EXPECT_NEAR(a.Magnitude(), Vector3::Dot(size, axis), 1e-4f);
    }
    // The end flew straight along z from x = 0, so moving the ground by 2 in x must bring it to x
    // = 2.
    ground->transform().SetPosition({2, 0, 5});
    EXPECT_NEAR(end->transform().Position().x, 2, 1e-3);
}

TEST_F(RopeTest, BothEndsStuckActivateTheirTargetsAndHangOnThemUntilTheRopeGoes) {
    RecordingTarget* left = Target("Left", {-3, 0, 6});
    Box("Wall", {3, 0, 6}, {1, 4, 1});
    auto* manager = Engine::GameObject::Create("Ropes")->AddComponent<RopesManager>();
    Ref<RopeController> rope = MakeRope({0, 0, 0});
    rope->SetRopesManager(manager);
    EndOfRopeController* first = rope->EndOfRopeControllerFirst();
    EndOfRopeController* second = rope->EndOfRopeControllerSecond();

    // Aims at the middle of the target's front face, at z = 6 - 0.5 = 5.5. The second shot below
    // aims at the wall's inner side, at x = 3 - 0.5 = 2.5.
    rope->Shoot(Vector3{-3, 0, 5.5f}.Normalized());
    ASSERT_TRUE(RunUntil([&] { return rope->HitCount() == 1; }, 60));
    // One stuck end does not activate anything yet; activation waits until the second end has
    // stuck too.
    EXPECT_EQ(left->activations, 0);
    rope->Shoot(Vector3{2.5f, 0, 6}.Normalized());
    ASSERT_TRUE(RunUntil([&] { return rope->HitCount() == 2; }, 60));

    EXPECT_EQ(left->activations, 1);
    EXPECT_EQ(left->lastDamage, rope->Damage());
    EXPECT_TRUE(first->IsActivated());
    // An activated end is no longer carried by a parent. It hangs on the target's body by a hinge,
    // which is why it must also stop being kinematic and stop being a trigger.
    EXPECT_EQ(first->transform().Parent(), nullptr);
    auto* hinge = first->GetComponent<Engine::HingeJoint>();
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(hinge->ConnectedBody(), left->GetComponent<Engine::Rigidbody>());
    EXPECT_FALSE(first->RigidBody()->IsKinematic());
    EXPECT_FALSE(first->Collider()->IsTrigger());
    // The wall end has nothing to activate: it stays fixed to the wall.
    EXPECT_FALSE(second->IsActivated());
    EXPECT_NE(second->transform().Parent(), nullptr);
    // The test never calls AddRope, so the rope has registered itself with its manager on
    // connecting.
    ASSERT_EQ(manager->Ropes().size(), 1u);

    rope->DestroyRope();
    // Covers the two-frame wait of DestroyRope. The target must be released exactly once on the
    // way.
    loop.RunFrames(3);
    EXPECT_FALSE(rope);
    EXPECT_EQ(left->deactivations, 1);
}

TEST_F(RopeTest, EndsMoreThanTwentyUnitsApartDestroyTheRopeTwoFramesLater) {
    Ref<RopeController> rope = MakeRope({0, 0, 0});
    loop.Frame();
    // The first end stays at the origin, so this z is the distance between the ends. 19.9 and then
    // 20.1 put the limit of 20 between them.
    rope->EndOfRopeControllerSecond()->transform().SetPosition({0, 0, 19.9f});
    loop.RunFrames(3);
    ASSERT_FALSE(rope->IsDestroyed());

    rope->EndOfRopeControllerSecond()->transform().SetPosition({0, 0, 20.1f});
    // This frame notices the distance and starts the destruction. The Ref stays valid through the
    // next frame and turns false after the one following it.
    loop.Frame();
    EXPECT_TRUE(rope->IsDestroyed());
    loop.Frame();
    EXPECT_TRUE(rope);
    loop.Frame();
    EXPECT_FALSE(rope);
}

TEST_F(RopeTest, DestroyRopeOnAnInactiveRopeDestroysAtOnceAndTwiceOnALiveOneWaitsForTheFirst) {
    Ref<RopeController> live = MakeRope({0, 0, 0});
    live->DestroyRope();
    loop.Frame();
    live->DestroyRope();  // must not restart the two-frame wait
    loop.Frame();
    // Two frames after the first call the rope is gone. Had the second call restarted the wait, it
    // would still be here.
    EXPECT_FALSE(live);

    Ref<RopeController> parked = MakeRope({0, 0, 0});
    parked->Deactivate();
    parked->DestroyRope();
    loop.Frame();  // the destruction itself runs at the end of the frame
    EXPECT_FALSE(parked);
}

TEST_F(RopeTest, FifthEndOnOneObjectReleasesTheFirstEndsRope) {
    RecordingTarget* target = Target("Target", {0, 0, 5});
    std::vector<Ref<RopeController>> ropes;
    for (int i = 0; i < 5; ++i) {
        // The start points run from x = -0.2 to 0.2 in steps of 0.1, well inside the target's half
        // width of 0.5, so each shot strikes the same object at its own spot.
        ropes.emplace_back(MakeRope({0.1f * static_cast<float>(i) - 0.2f, 0, 0}));
        ropes.back()->Shoot(Vector3::Forward());
        // Waiting for each hit before the next shot fixes the order of arrival, so ropes[0] holds
        // the oldest end.
        ASSERT_TRUE(RunUntil([&] { return ropes.back()->HitCount() == 1; }, 60));
    }
    // The oldest end leaves the target's list at once, while its rope takes two more frames to
    // disappear.
    EXPECT_EQ(target->EndOfRopeControllers().size(), 4u);
    EXPECT_TRUE(ropes[0]->IsDestroyed());
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(ropes[i]->IsDestroyed()) << i;
    loop.RunFrames(2);
    EXPECT_FALSE(ropes[0]);
}

TEST_F(RopeTest, SixthConnectedRopeDestroysTheOldest) {
    auto* manager = Engine::GameObject::Create("Ropes")->AddComponent<RopesManager>();
    std::vector<Ref<RopeController>> ropes;
    for (int i = 0; i < 6; ++i) {
        ropes.emplace_back(MakeRope({0, 0, 0}));
        // Added by hand, without a shot: the cap depends on the manager's list and not on whether
        // the ends have stuck.
        manager->AddRope(ropes.back().Get());
    }
    EXPECT_TRUE(ropes[0]->IsDestroyed());
    for (int i = 1; i < 6; ++i) EXPECT_FALSE(ropes[i]->IsDestroyed()) << i;
    EXPECT_EQ(manager->Ropes().size(), 5u);
}

TEST_F(RopeTest, RopesGoneAnotherWayDoNotCountTowardsTheCap) {
    auto* manager = Engine::GameObject::Create("Ropes")->AddComponent<RopesManager>();
    std::vector<Ref<RopeController>> ropes;
    for (int i = 0; i < 5; ++i) {
        ropes.emplace_back(MakeRope({0, 0, 0}));
        manager->AddRope(ropes.back().Get());
    }
    ropes[3]->DestroyRope();
    // Long enough for the destroyed rope to be really gone. Four remain, so the next one makes
    // five and the cap is not exceeded.
    loop.RunFrames(3);
    ropes.emplace_back(MakeRope({0, 0, 0}));
    manager->AddRope(ropes.back().Get());
    // Five ropes hold: none has to go.
    EXPECT_FALSE(ropes[0]->IsDestroyed());
    EXPECT_EQ(manager->Ropes().size(), 5u);
}

TEST_F(RopeTest, RopeGrowsAfterTheFirstShotUntilItConnectsThenPullsShort) {
    // The floor's top is at -60.5 + 0.5 = -60, 10 units below the rope and within the 15 units
    // that a flight covers.
    Box("Floor", {0, -60.5f, 0}, {10, 1, 10});  // both ends stick: no miss ends the rope early
    Ref<RopeController> rope = MakeRope({0, -50, 0}, false);
    const float start = rope->RopeBody()->RestLength();
    rope->Shoot(Vector3::Down());
    loop.RunFrames(18);  // 0.3 s
    EXPECT_NEAR(rope->RopeBody()->RestLength(), start + 0.3f * RopeController::RopeExtendedSpeed, 0.35f);
    rope->Shoot(Vector3::Down());
    // The second shot cuts the length back to the minimum at once, before a frame has run.
    EXPECT_FLOAT_EQ(rope->RopeBody()->RestLength(), RopeController::RopeMinLength);
    loop.RunFrames(6);  // 0.1 s: still flying, the rope grows again from 1
    EXPECT_TRUE(rope->CanExtended());
    EXPECT_GT(rope->RopeBody()->RestLength(), RopeController::RopeMinLength + 1);
    // At 30 units a second, 10 units take about 20 frames. Six have passed, so 30 more leave room
    // to spare.
    ASSERT_TRUE(RunUntil([&] { return rope->HitCount() == 2; }, 30));
    // Connected: a rope that went on growing would hang slack between what it ties.
    EXPECT_FALSE(rope->CanExtended());
    EXPECT_FLOAT_EQ(rope->RopeBody()->RestLength(), RopeController::RopeMinLength);
    // One more second shows that the length stays at the minimum and was not merely caught at the
    // moment of the reset.
    loop.RunFrames(60);
    EXPECT_FLOAT_EQ(rope->RopeBody()->RestLength(), RopeController::RopeMinLength);
}

TEST_F(RopeTest, AuthoredDefaultRopeHasTwoEndsReadyToFly) {
    Scripts::Game::RegisterTypes();
    auto* authored = Engine::Resources::Load<RopeController>("Ropes/Default Rope");
    ASSERT_NE(authored, nullptr);
    Ref<RopeController> rope = Engine::Instantiate(*authored, Vector3{0, 0, 0}, Engine::Quaternion{});
    for (EndOfRopeController* end : {rope->EndOfRopeControllerFirst(), rope->EndOfRopeControllerSecond()}) {
        ASSERT_NE(end, nullptr);
        EXPECT_TRUE(end->gameObject().CompareTag(EndOfRopeController::EndOfRopeTag));
        EXPECT_TRUE(end->RigidBody()->IsKinematic());
        EXPECT_TRUE(end->Collider()->IsTrigger());
        EXPECT_EQ(end->transform().Parent(), &rope->transform());
    }
    ASSERT_NE(rope->RopeBody(), nullptr);
    // The body must point at the end of this copy. A reference still aimed at the loaded template
    // would look right but would not follow the flying end.
    EXPECT_EQ(rope->RopeBody()->End(0).target.Get(), &rope->EndOfRopeControllerFirst()->transform());
    Box("Wall", {0, 0, 5}, {4, 4, 0.2f});
    rope->Shoot(Vector3::Forward());
    ASSERT_TRUE(RunUntil([&] { return rope->HitCount() == 1; }, 60));
}

}  // namespace
}  // namespace Vantle::Testing
