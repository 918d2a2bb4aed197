/*
 * Checks the transform tree: world poses composed through parents, changes of parent, active
 * state, point conversion and component search. World poses are kept between reads, so the main
 * risk is a stale one after a change somewhere above. To catch that, Walk, Unwind and Fold work
 * out poses and points step by step from local values, and the tests compare the engine's results
 * with them exactly. Those comparisons need the same arithmetic in the same order on both sides; a
 * change that only alters rounding will fail them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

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
    // Forward stays a unit vector although the parent's scale is 2.
    ExpectNear(child->transform().Forward(), {1, 0, 0});
    child->transform().SetPosition({1, 5, 0});
    ExpectNear(child->transform().Position(), {1, 5, 0});
    // The world offset from the parent is (0, 5, 0). The yaw leaves y alone and the scale of 2
    // halves it to 2.5.
    ExpectNear(child->transform().LocalPosition(), {0, 2.5f, 0});
}

TEST_F(HierarchyTest, SetParentKeepsWorldPoseOrLocalPose) {
    auto* a = GameObject::Create("a");
    a->transform().SetPosition({10, 0, 0});
    auto* b = GameObject::Create("b");
    b->transform().SetPosition({1, 2, 3});
    // Without a second argument the world pose is kept and the local one is recomputed: 1 - 10
    // gives -9 in x.
    b->transform().SetParent(&a->transform());
    ExpectNear(b->transform().Position(), {1, 2, 3});
    ExpectNear(b->transform().LocalPosition(), {-9, 2, 3});
    auto* c = GameObject::Create("c");
    c->transform().SetLocalPosition({1, 0, 0});
    // Passing false keeps the local pose instead, so the object jumps from x = 1 to x = 11.
    c->transform().SetParent(&a->transform(), false);
    ExpectNear(c->transform().Position(), {11, 0, 0});
    // b is already a child of a, so this would close a loop, and a walk up the parents would never
    // end.
    EXPECT_THROW(a->transform().SetParent(&b->transform()), std::logic_error);

    // Under a wide, flat parent a round child stays round, and back at the root it keeps its size.
    auto* ground = GameObject::Create("ground");
    ground->transform().SetLocalScale({60, 1, 20});
    auto* ball = GameObject::Create("ball");
    ball->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    // Keeping the world size means the local scale has to become 0.5/60, 0.5 and 0.5/20, undoing
    // the ground's stretch on each axis.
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
    // An object's own flag is untouched by its ancestors, which is why c is active again as soon
    // as it leaves them.
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_FALSE(c->ActiveInHierarchy());
    c->transform().SetParent(nullptr);
    EXPECT_TRUE(c->ActiveInHierarchy());
}

// The world pose walked up from the local poses, with nothing kept: what a kept pose must equal.
struct Walked {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};
Walked Walk(const Transform& t) {
    const Transform* p = t.Parent();
    if (!p) return {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    Walked up = Walk(*p);
    // Normalizes at each level and not once at the end, since the exact comparison depends on
    // rounding at the same steps. The position relies on the parent's TransformPoint, which is
    // checked on its own against Fold.
    return {p->TransformPoint(t.LocalPosition()), (up.rotation * t.LocalRotation()).Normalized(),
            Vector3::Scale(up.scale, t.LocalScale())};
}

TEST_F(HierarchyTest, KeptWorldPosesFollowEveryChangeBitForBit) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", &a->transform());
    auto* c = GameObject::Create("c", &b->transform());
    auto* d = GameObject::Create("d");
    // The index in this array is the object number printed on failure: 0 to 3 for a to d.
    Transform* all[] = {&a->transform(), &b->transform(), &c->transform(), &d->transform()};
    // Uneven angles and scales make a different order of operations show up in the last bits,
    // where round numbers could hide it.
    for (Transform* t : all) {
        t->SetLocalPosition({0.3f, -1.7f, 2.1f});
        t->SetLocalRotation(Quaternion::Euler(13, 71, -29));
        t->SetLocalScale({1.5f, 0.5f, 2});
    }
    Transform& ta = a->transform();
    Transform& tb = b->transform();
    Transform& tc = c->transform();
    Transform& td = d->transform();
    // Each change comes after every world pose was read (and so kept); some make two changes in a
    // row without a read between.
    auto change = [&](const char* what, const std::function<void()>& apply) {
        Walked before[4];
        std::uint64_t versions[4];
        for (int i = 0; i < 4; ++i) {
            // These reads do more than record the old values: they cause the poses to be kept, so
            // that the change has something to outdate.
            before[i] = {all[i]->Position(), all[i]->Rotation(), all[i]->LossyScale()};
            versions[i] = all[i]->PoseVersion();
        }
        apply();
        for (int i = 0; i < 4; ++i) {
            Walked w = Walk(*all[i]);
            EXPECT_EQ(all[i]->Position(), w.position) << what << ", object " << i;
            EXPECT_EQ(all[i]->Rotation(), w.rotation) << what << ", object " << i;
            EXPECT_EQ(all[i]->LossyScale(), w.scale) << what << ", object " << i;
            // An unchanged version promises an unchanged pose.
            if (all[i]->PoseVersion() == versions[i]) {
                // The promise runs one way only. A version may move on without the pose changing,
                // and the test accepts that; an old version with a new pose would mislead whoever
                // skips work on the strength of it.
                EXPECT_TRUE(w.position == before[i].position && w.rotation == before[i].rotation &&
                            w.scale == before[i].scale)
                    << what << ", object " << i;
            }
        }
    };
    change("root moved", [&] { ta.SetLocalPosition({5, 1, -2}); });
    // The second turn hits a pose already out of date. It must still win, and the child poses must
    // still be worked out anew.
    change("root turned twice", [&] {
        ta.SetLocalRotation(Quaternion::Euler(0, 40, 0));
        ta.SetLocalEulerAngles({9, 8, 7});
    });
    change("middle scaled", [&] { tb.SetLocalScale({2, 2, 0.25f}); });
    // Setting b in world space needs a's pose at that moment; a then turns, so what was just
    // worked out for b is outdated again.
    change("middle then root", [&] {
        tb.SetPosition({1, 2, 3});
        ta.SetRotation(Quaternion::Euler(30, 0, 0));
    });
    change("leaf set in world space", [&] {
        tc.SetPositionAndRotation({-4, 0, 9}, Quaternion::Euler(0, 0, 45));
    });
    // The local pose is kept, so b and its child c jump to wherever d puts them.
    change("middle under another root", [&] { tb.SetParent(&td, false); });
    // b and c no longer hang under a, and d never did, so only a itself should move.
    change("old root moved", [&] { ta.SetLocalPosition({100, 0, 0}); });
    change("new root moved", [&] { td.Translate({0, 3, 0}); });
    change("leaf to the root", [&] { tc.SetParent(nullptr); });
    change("leaf back under the middle", [&] { tc.SetParent(&tb); });
    change("middle's sibling place changed", [&] { tb.SetSiblingIndex(0); });
    // A copy placed elsewhere keeps nothing of its original's world pose.
    (void)tc.Position();
    GameObject* copy = Instantiate(*b, &ta);
    EXPECT_EQ(copy->transform().Find("c")->Position(), Walk(*copy->transform().Find("c")).position);
}

// World point to local point, one parent at a time from the root down.
Vector3 Unwind(const Transform& t, Vector3 world) {
    // Recurses first, so the outermost ancestor is undone first and this object's own pose last.
    Vector3 inParent = t.Parent() ? Unwind(*t.Parent(), world) : world;
    Vector3 v = t.LocalRotation().Inverse() * (inParent - t.LocalPosition());
    // A flat axis has no inverse; it gives 0 in place of an infinity or NaN that would spread down
    // the rest of the chain.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    Vector3 s = t.LocalScale();
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

// Local point to world point, handed up one parent at a time.
Vector3 Fold(const Transform& t, Vector3 local) {
    // Scale, then rotation, then translation: the reverse of the steps in Unwind.
    Vector3 inParent = t.LocalPosition() + t.LocalRotation() * Vector3::Scale(t.LocalScale(), local);
    return t.Parent() ? Fold(*t.Parent(), inParent) : inParent;
}

TEST_F(HierarchyTest, PointsGoThroughLongChainsExactly) {
    // Deeper than the inverse's own list of ancestors, some scaled (one of them flat), some not.
    Transform* t = &GameObject::Create("0")->transform();
    // Builds a chain of 40 objects, each the parent of the next, and leaves t at the deepest,
    // "39".
    for (int i = 1; i < 40; ++i) {
        t = &GameObject::Create(std::to_string(i), t)->transform();
        t->SetLocalPosition({0.1f * i, -0.3f, 0.7f});
        t->SetLocalRotation(Quaternion::Euler(3.0f * i, 11, -7));
        // Object 9 is flattened in z, which loses that coordinate for good. A point sent down and
        // back up would not return to itself, so the test compares with Unwind and Fold instead of
        // making a round trip.
        if (i % 3 == 0) t->SetLocalScale({1.1f, 0.9f, i == 9 ? 0.0f : 1.2f});
    }
    for (Vector3 p : {Vector3{1, 2, 3}, Vector3{-40, 0.5f, 12}}) {
        EXPECT_EQ(t->InverseTransformPoint(p), Unwind(*t, p));
        // Starts two levels higher, at "37", which has no scale of its own, while "39" does.
        EXPECT_EQ(t->Parent()->Parent()->InverseTransformPoint(p), Unwind(*t->Parent()->Parent(), p));
        EXPECT_EQ(t->TransformPoint(p), Fold(*t, p));
    }
}

struct Marker : Component {
    VANTLE_COMPONENT(Marker)
public:
    // Tells the tests which marker a search returned.
    int value = 0;
};

TEST_F(HierarchyTest, ComponentSearchIsDepthFirstParentBeforeChildren) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", &root->transform());
    auto* a1 = GameObject::Create("a1", &a->transform());
    auto* b = GameObject::Create("b", &root->transform());
    a1->AddComponent<Marker>()->value = 1;
    b->AddComponent<Marker>()->value = 2;
    // The marker on a1 lies deeper than the one on b but comes first, because a's whole branch is
    // searched before b. A search level by level would return 2.
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->value, 1);
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->value, 2) << "inactive objects are skipped";
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true)->value, 1);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // The search begins at the object itself, and a1 holds a marker. It passes true because a1 is
    // inactive through its parent.
    EXPECT_EQ(a1->GetComponentInParent<Marker>(true)->value, 1);
    // The path is relative to root, with a slash for each level, and it reaches a1 although a is
    // inactive.
    EXPECT_EQ(root->transform().Find("a/a1"), &a1->transform());
}

}  // namespace
