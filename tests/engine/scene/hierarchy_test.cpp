#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;

namespace {

class HierarchyTest : public Vantle::Testing::EngineTest {};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(HierarchyTest, WorldPoseComposesThroughParents) {
    auto* parent = GameObject::Create("p");
    parent->transform().SetLocalPosition({1, 0, 0});
    parent->transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->transform().SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("c", &parent->transform());
    child->transform().SetLocalPosition({0, 0, 1});
    // Yaw 90 turns +z into +x; scale 2 doubles it.
    ExpectNear(child->transform().Position(), {3, 0, 0});
    ExpectNear(child->transform().Forward(), {1, 0, 0});
    child->transform().SetPosition({1, 5, 0});
    ExpectNear(child->transform().Position(), {1, 5, 0});
    ExpectNear(child->transform().LocalPosition(), {0, 2.5f, 0});
}

TEST_F(HierarchyTest, SetParentKeepsWorldPoseOrLocalPose) {
    auto* a = GameObject::Create("a");
    a->transform().SetPosition({10, 0, 0});
    auto* b = GameObject::Create("b");
    b->transform().SetPosition({1, 2, 3});
    b->transform().SetParent(&a->transform());
    ExpectNear(b->transform().Position(), {1, 2, 3});
    ExpectNear(b->transform().LocalPosition(), {-9, 2, 3});
    auto* c = GameObject::Create("c");
    c->transform().SetLocalPosition({1, 0, 0});
    c->transform().SetParent(&a->transform(), false);
    ExpectNear(c->transform().Position(), {11, 0, 0});
    EXPECT_THROW(a->transform().SetParent(&b->transform()), std::logic_error);

    // Under a wide, flat parent a round child stays round, and back at the root it keeps its size.
    auto* ground = GameObject::Create("ground");
    ground->transform().SetLocalScale({60, 1, 20});
    auto* ball = GameObject::Create("ball");
    ball->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    ball->transform().SetParent(&ground->transform());
    ExpectNear(ball->transform().LossyScale(), {0.5f, 0.5f, 0.5f});
    ball->transform().SetParent(nullptr);
    ExpectNear(ball->transform().LocalScale(), {0.5f, 0.5f, 0.5f});
}

TEST_F(HierarchyTest, ActiveInHierarchyFollowsAncestors) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", &a->transform());
    auto* c = GameObject::Create("c", &b->transform());
    a->SetActive(false);
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_FALSE(c->ActiveInHierarchy());
    c->transform().SetParent(nullptr);
    EXPECT_TRUE(c->ActiveInHierarchy());
}

struct Marker : Component {
    VANTLE_COMPONENT(Marker)
public:
    int value = 0;
};

TEST_F(HierarchyTest, ComponentSearchIsDepthFirstParentBeforeChildren) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", &root->transform());
    auto* a1 = GameObject::Create("a1", &a->transform());
    auto* b = GameObject::Create("b", &root->transform());
    a1->AddComponent<Marker>()->value = 1;
    b->AddComponent<Marker>()->value = 2;
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->value, 1);
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->value, 2) << "inactive objects are skipped";
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true)->value, 1);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(a1->GetComponentInParent<Marker>(true)->value, 1);
    EXPECT_EQ(root->transform().Find("a/a1"), &a1->transform());
}

}  // namespace
