/*
 * Loads the rope template from content and checks it in three stages: the template as read, a copy
 * made with Instantiate, and a copy whose fields are set by name afterwards. The template stays
 * outside any scene and is not awakened, while its copy is. References into the template's own
 * tree must lead into the copy's tree after copying, and references to assets must stay shared.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/reflection/content_error.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "tests/engine/resources/resources_fixture.h"

using namespace Vantle::Engine;
using namespace Vantle::Testing;

namespace {

// The path must name an existing descendant, because Find's result is used without a check.
GameObject& Child(GameObject& o, std::string_view path) {
    return o.transform().Find(path)->gameObject();
}

TEST_F(ResourcesTest, TemplateReadsObjectsTransformsAndComponents) {
    GameObject* root = Resources::Load<GameObject>("Templates/Rope");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Rope") << "a template root without a name takes the file's";
    EXPECT_EQ(root->GetScene(), nullptr);
    EXPECT_EQ(root->Tag(), "Rope");
    EXPECT_EQ(root->Layer(), 3);
    EXPECT_EQ(root->transform().LocalPosition(), (Vector3{1, 2, 3}));
    // A quaternion and its negation describe the same rotation, so the absolute dot product is
    // compared with 1 and not the components with each other.
    EXPECT_NEAR(std::abs(Quaternion::Dot(root->transform().LocalRotation(), Quaternion::Euler(0, 90, 0))), 1,
                1e-5f);
    EXPECT_EQ(root->transform().LocalScale(), (Vector3{2, 2, 2}));

    GameObject& tip = Child(*root, "Tip");
    EXPECT_FALSE(tip.ActiveSelf());
    ASSERT_EQ(tip.Components().size(), 3u);
    auto* plain = dynamic_cast<TestEnd*>(tip.Components()[1].get());
    auto* special = dynamic_cast<SpecialEnd*>(tip.Components()[2].get());
    ASSERT_NE(special, nullptr);
    EXPECT_FALSE(plain->Enabled());
    EXPECT_EQ(special->speed, 2.0f) << "a base class's fields are read for the derived type";
    EXPECT_TRUE(special->fiery);
    EXPECT_FALSE(special->awakened) << "templates are never awakened";
}

TEST_F(ResourcesTest, InternalReferencesOfACopyPointIntoTheCopy) {
    GameObject* root = Resources::Load<GameObject>("Templates/Rope");
    ASSERT_NE(root, nullptr);
    auto* tmpl = root->GetComponent<TestRope>();
    // Before copying, the reference already leads to the template's own component. The copy's
    // checks below therefore show that it was redirected and not merely carried over.
    ASSERT_EQ(tmpl->end.Get(), Child(*root, "Hand/Start").GetComponent<TestEnd>());

    GameObject* copy = Instantiate(*root);
    auto* rope = copy->GetComponent<TestRope>();
    GameObject& start = Child(*copy, "Hand/Start");
    GameObject& tip = Child(*copy, "Tip");
    EXPECT_FLOAT_EQ(rope->length, 4.5f);
    EXPECT_EQ(rope->start.Get(), &start);
    EXPECT_EQ(rope->end.Get(), start.GetComponent<TestEnd>());
    // Both ends on Tip fit a reference to TestEnd, since SpecialEnd derives from it. The type name
    // in the path is what selects index 2 over index 1.
    EXPECT_EQ(rope->second.Get(), tip.Components()[2].get()) << "\"#SpecialEnd\" picks that component";
    ASSERT_EQ(rope->points.size(), 3u);
    EXPECT_EQ(rope->points[0].Get(), &Child(*copy, "Hand").transform());
    EXPECT_EQ(rope->points[1].Get(), &tip.transform());
    EXPECT_EQ(rope->points[2].Get(), &copy->transform()) << "the empty path is the root";
    ASSERT_EQ(rope->links.size(), 1u);
    EXPECT_EQ(rope->links[0].target.Get(), &tip) << "references inside records are remapped too";
    EXPECT_EQ(rope->links[0].weight, 1);
    EXPECT_EQ(start.GetComponent<TestEnd>()->rope.Get(), rope);
    EXPECT_EQ(static_cast<TestEnd*>(tip.Components()[2].get())->rope.Get(), rope);
    // Loading the same path again gives the same object, so comparing pointers is enough to tell
    // sharing from copying.
    EXPECT_EQ(rope->settings.Get(), Resources::Load<OtherSettings>("Settings/Other"))
        << "a reference to another asset is shared, not copied";
    EXPECT_TRUE(start.GetComponent<TestEnd>()->awakened);
}

TEST_F(ResourcesTest, SetFieldResolvesReferencesInTheComponentsTree) {
    GameObject* copy = Instantiate(*Resources::Load<GameObject>("Templates/Rope"));
    auto* rope = copy->GetComponent<TestRope>();
    // The double 9.5 is converted to the float field, and the string "Tip" below is taken as a
    // path in the copy's tree, not in the template's.
    TypeRegistry::SetField(*rope, "length", 9.5);
    TypeRegistry::SetField(*rope, "start", "Tip");
    EXPECT_FLOAT_EQ(rope->length, 9.5f);
    EXPECT_EQ(rope->start.Get(), &Child(*copy, "Tip"));
    try {
        // A path that finds nothing throws before the field is written, so start still points at
        // Tip afterwards. The error names the object and component type, joined by "#", and the
        // field. FAIL is reached only when nothing is thrown.
        TypeRegistry::SetField(*rope, "start", "Nowhere");
        FAIL();
    } catch (const ContentError& e) {
        EXPECT_EQ(e.ObjectPath(), "Rope#TestRope");
        EXPECT_EQ(e.Field(), "start");
        EXPECT_EQ(rope->start.Get(), &Child(*copy, "Tip"));
    }
}

}  // namespace
