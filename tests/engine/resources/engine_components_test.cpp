/*
 * Loads engine components from resource files and checks that they work once instantiated. The
 * first test takes a crate template through loading, copying and one frame of animation, reading
 * the values that came from its files. The second writes a faulty clip to a temporary folder,
 * makes that the resource root and expects an error naming the file and the key.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/animation/animator.h"
#include "engine/loop/engine_types.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "tests/engine/resources/resources_fixture.h"

using namespace Vantle::Engine;

namespace {

class EngineComponentsTest : public Vantle::Testing::ResourcesTest {
protected:
    // The base constructor has already registered the test types and set the resource root; this
    // adds the engine's own types, which the crate's components need before anything loads.
    EngineComponentsTest() { RegisterEngineTypes(); }
};

TEST_F(EngineComponentsTest, EngineComponentsLoadFromATemplateAndWorkInTheCopy) {
    const GameObject* tmpl = Resources::Load<GameObject>("Engine/Crate");
    ASSERT_NE(tmpl, nullptr);
    GameObject* crate = Instantiate(*tmpl);
    auto* body = crate->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Mass(), 2);
    EXPECT_EQ(body->CollisionDetection(), CollisionDetectionMode::ContinuousDynamic);
    EXPECT_EQ(crate->GetComponent<BoxCollider>()->Size(), (Vector3{2, 1, 1}));
    auto* renderer = crate->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer->SharedMaterial(), nullptr);
    // The red channel is stored in eight bits, so 224 becomes 224 / 255, about 0.878.
    EXPECT_NEAR(renderer->SharedMaterial()->Color().r, 224 / 255.0f, 1e-3f);
    auto* hinge = crate->transform().Find("Lid")->gameObject().GetComponent<HingeJoint>();
    ASSERT_NE(hinge, nullptr);
    EXPECT_TRUE(hinge->UseLimits());

    auto* animator = crate->GetComponent<Animator>();
    ASSERT_NE(animator->Controller(), nullptr);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Closed");
    animator->SetTrigger("Open");
    // The trigger is only a request until a frame runs and the animator takes the transition out
    // of Closed.
    loop.Frame();
    EXPECT_EQ(animator->GetCurrentClipName(0), "Open");
}

TEST_F(EngineComponentsTest, AMalformedClipNamesItsFileAndField) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "vantle-clip-test";
    std::filesystem::create_directories(dir);
    {
        // The unnamed stream is destroyed at the end of this statement, which writes and closes
        // the file before it is loaded. Its single key is at time 3 in a clip of length 1.
        std::ofstream(dir / "Bad.anim")
            << R"({ "name": "Bad", "length": 1, "tracks": [ { "bone": "A", "keys": [ { "time": 3 } ] } ] })";
    }
    Resources::SetRoot(dir);
    try {
        Resources::Load<AnimationClipAsset>("Bad");
        FAIL() << "a clip with a key past its end must not load";
    } catch (const std::exception& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("Bad.anim"), std::string::npos) << what;
        EXPECT_NE(what.find("keys[0]"), std::string::npos) << what;
    }
    // The folder is the resource root until here, so it can go only after the load.
    std::filesystem::remove_all(dir);
}

}  // namespace
