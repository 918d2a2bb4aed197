/*
 * Copies template objects with Instantiate and checks what the copy shares with its source. The
 * tests cover references that must be redirected into the copy, the active state it inherits, and
 * its place under a parent. The second and third read the shared journal that Recorder writes to,
 * so a hook run on the template would show there as well.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "tests/engine/scene/recorder.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;
using Vantle::Testing::Journal;
using Vantle::Testing::Recorder;

namespace {

// Holds one reference of each kind that copying has to tell apart: into the template, out of it,
// to the component itself, and a list that mixes the first two.
struct Linker : Component {
    VANTLE_COMPONENT(Linker)
public:
    Ref<GameObject> inside;
    Ref<GameObject> outside;
    Ref<Linker> self;
    std::vector<Ref<Transform>> list;
};

class InstantiateTest : public Vantle::Testing::EngineTest {};

TEST_F(InstantiateTest, ReferencesInsideTheTemplatePointIntoTheCopy) {
    auto outsider = GameObject::Create("outsider");
    auto tmpl = GameObject::CreateAsset("rope");
    auto* end = GameObject::Create("end", &tmpl->transform());
    auto* link = tmpl->AddComponent<Linker>();
    link->inside = end;
    link->outside = outsider;
    link->self = link;
    link->list = {&end->transform(), &outsider->transform()};

    GameObject* copy = Instantiate(*tmpl);
    auto* copied = copy->GetComponent<Linker>();
    GameObject* copiedEnd = &copy->transform().GetChild(0)->gameObject();
    EXPECT_NE(copiedEnd, end);
    EXPECT_EQ(copied->inside.Get(), copiedEnd);
    EXPECT_EQ(copied->outside.Get(), outsider);
    EXPECT_EQ(copied->self.Get(), copied);
    EXPECT_EQ(copied->list[0].Get(), &copiedEnd->transform());
    EXPECT_EQ(copied->list[1].Get(), &outsider->transform());
    EXPECT_EQ(link->inside.Get(), end) << "the template keeps its own references";
}

TEST_F(InstantiateTest, CopyOfInactiveTemplateIsInactiveAndNotAwakened) {
    auto tmpl = GameObject::CreateAsset("t");
    // A char, not a one-letter string: GCC 12 warns falsely (-Wrestrict) on assigning "t" (GCC bug
    // 105329).
    tmpl->AddComponent<Recorder>()->label = 't';
    tmpl->SetActive(false);
    // Leaves only what Instantiate itself causes in the journal.
    Journal().clear();
    GameObject* copy = Instantiate(*tmpl);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(Journal().empty());
    copy->SetActive(true);
    // The prefix also shows that the label was copied before Awake ran, as the default label is
    // "r".
    EXPECT_EQ(Journal().front(), "t.Awake");
}

TEST_F(InstantiateTest, CopyUnderParentAtPoseAndOfComponent) {
    auto* parent = GameObject::Create("parent");
    parent->transform().SetPosition({0, 10, 0});
    auto tmpl = GameObject::CreateAsset("t");
    auto* rec = tmpl->AddComponent<Recorder>();
    Recorder* copy = Instantiate(*rec, Vector3{1, 2, 3}, Quaternion::Identity(), &parent->transform());
    EXPECT_NE(copy, rec);
    EXPECT_EQ(copy->transform().Parent(), &parent->transform());
    EXPECT_NEAR(copy->transform().Position().y, 2, 1e-5f);
    // The pose given is in world space: under a parent at y = 10, world y 2 becomes local 2 - 10 =
    // -8.
    EXPECT_NEAR(copy->transform().LocalPosition().y, -8, 1e-5f);
    // Templates are never awakened or updated.
    loop.Frame();
    // Template and copy share the label "r", so an update of the template would make this 2.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r.Update"), 1);
}

}  // namespace
