/*
 * Checks which colliders rays and sphere overlaps report, in what order, and how distance, layers
 * and a start inside a collider rule them out. The tests run no physics step: objects are placed,
 * changed and queried straight away, so new poses, layers and active states have to count at once.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_scene.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;
using Vantle::Testing::AddBall;
using Vantle::Testing::AddGround;

namespace {

using QueryTest = Vantle::Testing::EngineTest;

TEST_F(QueryTest, RaycastReturnsTheNearestHitWithItsBodyAndTransform) {
    AddGround();
    Rigidbody* ball = AddBall({0, 3, 0});
    auto* child = GameObject::Create("Hat", &ball->transform());
    child->transform().SetLocalPosition({0, 1, 0});
    // Without a body of its own the hat belongs to the ball's. It spans y 3.5 to 4.5, right on top
    // of the ball.
    auto* hat = child->AddComponent<BoxCollider>();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20, Physics::DefaultRaycastLayers, hit));
    EXPECT_EQ(hit.collider, hat);
    EXPECT_EQ(hit.rigidbody, ball);
    // For a collider under a body the hit gives the body's transform; hit.collider tells which
    // part was struck.
    EXPECT_EQ(hit.transform, &ball->transform());
    EXPECT_NEAR(hit.point.y, 4.5f, 1e-3f);
    // From y = 10 down to the hat's top at 4.5.
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);

    auto all = Physics::RaycastAll({0, 10, 0}, {0, -1, 0}, 20);
    // Hat and ball share one body but are two colliders, so they count as two hits.
    ASSERT_EQ(all.size(), 3u);  // hat, ball, ground, nearest first
    EXPECT_EQ(all[1].collider, ball->GetComponent<SphereCollider>());
    EXPECT_NEAR(all[2].point.y, 0, 1e-3f);
}

TEST_F(QueryTest, RaycastRespectsDistanceLayersAndStartingInside) {
    BoxCollider* ground = AddGround();
    RaycastHit hit;
    // The ground's top is 10 units below the start, half a unit out of reach.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 9.5f, Physics::AllLayers, hit));
    // A ray that starts inside a collider does not hit it.
    EXPECT_FALSE(Physics::Raycast({0, -0.5f, 0}, {0, -1, 0}, 5, Physics::AllLayers, hit));
    ground->gameObject().SetLayer(Physics::IgnoreRaycastLayer);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20, Physics::DefaultRaycastLayers, hit));
    // The argument is a bit mask, not a layer number; naming the layer's bit finds the ground that
    // the default mask leaves out.
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20, 1u << Physics::IgnoreRaycastLayer, hit));
}

TEST_F(QueryTest, OverlapSphereListsCollidersInTheOrderTheyWereEnabled) {
    // Made far to near, with one outside and one on another layer.
    auto* far = GameObject::Create("Far");
    // Its centre is outside the query sphere, but with a radius of 0.5 it reaches in to 0.7.
    far->transform().SetPosition({1.2f, 0, 0});
    far->AddComponent<SphereCollider>();
    Rigidbody* near = AddBall({0.2f, 0, 0}, "Near");
    auto* outside = GameObject::Create("Outside");
    outside->transform().SetPosition({5, 0, 0});
    outside->AddComponent<SphereCollider>();
    auto* other = GameObject::Create("Other layer");
    other->SetLayer(3);
    // It sits at the origin, in the middle of the query, so the mask alone keeps it out.
    other->AddComponent<BoxCollider>();
    auto* trigger = GameObject::Create("Trigger")->AddComponent<BoxCollider>();
    trigger->SetIsTrigger(true);

    auto found = Physics::OverlapSphere({0, 0, 0}, 1, ~(1u << 3));
    std::vector<std::string> names;
    for (Collider* c : found) names.push_back(c->Name());
    // Near is closer than Far yet comes second, so distance plays no part. The trigger is listed
    // like a solid collider.
    EXPECT_EQ(names, (std::vector<std::string>{"Far", "Near", "Trigger"}));
    EXPECT_EQ(found[1]->AttachedRigidbody(), near);

    // Re-enabling puts a collider last; the same scene always answers the same.
    far->SetActive(false);
    far->SetActive(true);
    names.clear();
    for (Collider* c : Physics::OverlapSphere({0, 0, 0}, 1, ~(1u << 3))) names.push_back(c->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Near", "Trigger", "Far"}));
}

}  // namespace
