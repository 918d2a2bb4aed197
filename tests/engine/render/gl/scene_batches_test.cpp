/*
 * Checks how live scene components are grouped into draw batches. A test builds objects through
 * the fixture's helpers, passes the scene graph's live components to Collect, then reads the mesh
 * map, the arc list or the instance count that the call left in the shared batches object. Changes
 * to the scene show up only after another Collect, so tests that alter an object collect again
 * before looking.
 */
#include <gtest/gtest.h>

#include "engine/render/electric_arcs.h"
#include "engine/render/gl/scene_batches.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;

namespace {

class SceneBatchesTest : public Vantle::Testing::EngineTest {
protected:
    // Sets no primitive, and the tests look these objects up under PrimitiveMesh::Box, so they
    // rely on that being a new renderer's shape. The renderer is returned so that a test can
    // disable it or change its shadow flag before collecting.
    MeshRenderer* Box(const char* name, std::shared_ptr<Material> material, Vector3 at = {}) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(at);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }
    // Makes a new Material per call, so two objects with equal colours still hold different
    // materials. The texture is a raw pointer and must outlive the use of the batches.
    std::shared_ptr<Material> Colored(Color c, const Texture* texture = nullptr) {
        auto m = std::make_shared<Material>("m");
        m->SetColor(c);
        m->SetMainTexture(texture);
        return m;
    }
    SceneBatches batches;
};

TEST_F(SceneBatchesTest, MaterialsSharingATextureShareADraw) {
    Texture stone(1, 1, {1, 2, 3, 255});
    Box("red", Colored({1, 0, 0, 1}));
    Box("blue", Colored({0, 0, 1, 1}));
    Box("stone", Colored({1, 1, 1, 1}, &stone));
    // Alpha 0.5 is what makes this one blended; the other boxes have alpha 1 and land under keys
    // whose first field is false.
    Box("glass", Colored({1, 1, 1, 0.5f}));
    GameObject::Create("ball")->AddComponent<MeshRenderer>()->SetPrimitive(PrimitiveMesh::Sphere);
    Box("hidden", Colored({1, 0, 0, 1}))->SetEnabled(false);

    batches.Collect(SceneGraph::LiveComponents());
    // Red, blue, stone, glass and the ball make 5; the sixth renderer is disabled.
    EXPECT_EQ(batches.InstanceCount(), 5) << "a disabled renderer is not drawn";
    const auto& meshes = batches.Meshes();
    // The key holds no colour and no material, only what one draw must have in common, which is
    // why two separate materials without a texture meet here.
    auto plain = meshes.find(BatchKey{false, PrimitiveMesh::Box, nullptr});
    ASSERT_NE(plain, meshes.end());
    ASSERT_EQ(plain->second.size(), 2u) << "red and blue: one instanced draw";
    EXPECT_EQ(plain->second[0].color, (Color{1, 0, 0, 1})) << "each instance keeps its own colour";
    EXPECT_EQ(meshes.at(BatchKey{false, PrimitiveMesh::Box, &stone}).size(), 1u);
    EXPECT_EQ(meshes.at(BatchKey{false, PrimitiveMesh::Sphere, nullptr})[0].color, Color::White())
        << "no material draws white";
    // The map is ordered by key, so its last entry shows the drawing order: opaque batches must be
    // drawn before blended ones for see-through surfaces to show what is behind them.
    EXPECT_TRUE(meshes.rbegin()->first.blended) << "see-through batches come last";
}

TEST_F(SceneBatchesTest, ElectricArcsAreDrawnWhileEnabledAndHoldingArcs) {
    auto* arcs = GameObject::Create("sparks")->AddComponent<ElectricArcs>();
    batches.Collect(SceneGraph::LiveComponents());
    EXPECT_TRUE(batches.Arcs().empty()) << "no arcs yet";
    // One end is a fixed point, the other an offset on the object's own transform. The object
    // moves only after the arc is added, so a position worked out once in Add would give (0, 1, 0)
    // below instead of (1, 1, 0).
    arcs->Add(ElectricArcs::End::At({0, 3, 0}), ElectricArcs::End::On(arcs->transform(), {0, 1, 0}));
    arcs->transform().SetPosition({1, 0, 0});
    batches.Collect(SceneGraph::LiveComponents());
    ASSERT_EQ(batches.Arcs().size(), 1u);
    EXPECT_EQ(*arcs->Arcs()[0].to.Position(), (Vector3{1, 1, 0})) << "an end rides its transform";
    // The component still holds its arc here, so the empty list comes from the disabled state
    // alone.
    arcs->SetEnabled(false);
    batches.Collect(SceneGraph::LiveComponents());
    EXPECT_TRUE(batches.Arcs().empty());
}

TEST_F(SceneBatchesTest, RenderersThatCastNoShadowGetABatchOfTheirOwn) {
    Box("wall", Colored({1, 0, 0, 1}));
    // Same shape, colour and lack of texture as the wall, so the shadow flag is the only thing
    // that can split the two. With the flag left out of the key, one batch would hold both.
    Box("card", Colored({1, 0, 0, 1}))->castShadows = false;
    batches.Collect(SceneGraph::LiveComponents());
    const auto& meshes = batches.Meshes();
    EXPECT_EQ(meshes.at(BatchKey{false, PrimitiveMesh::Box, nullptr}).size(), 1u);
    EXPECT_EQ(meshes.at(BatchKey{false, PrimitiveMesh::Box, nullptr, true}).size(), 1u)
        << "the shadow pass skips this batch";
}

TEST_F(SceneBatchesTest, DrawingMakesNoMaterialCopies) {
    auto shared = Colored({0, 1, 0, 1});
    MeshRenderer* a = Box("a", shared);
    batches.Collect(SceneGraph::LiveComponents());
    // Compares the pointers, not the colours: an equal copy would fail.
    EXPECT_EQ(a->SharedMaterial(), shared) << "a tint later must still reach every user of the material";
}

TEST_F(SceneBatchesTest, SkinnedPartsFollowTheirBonesAndSkipMissingOnes) {
    GameObject* body = GameObject::Create("Body");
    body->transform().SetPosition({10, 0, 0});
    GameObject* head = GameObject::Create("Head", &body->transform());
    head->transform().SetLocalPosition({0, 2, 0});
    auto mesh = std::make_shared<Mesh>("Man");
    // The last number is the material slot, so this part takes the second material, green. The
    // head stands at (10, 2, 0) in the world and the part's offset adds 0.5 in y, which gives the
    // 2.5 expected below.
    mesh->AddPart({PrimitiveMesh::Sphere, "Head", {0, 0.5f, 0}, {}, Vector3::One(), 1});
    mesh->AddPart({PrimitiveMesh::Capsule, "Arm", {}, {}, Vector3::One(), 0});  // no such bone
    auto* skin = body->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->SetSharedMaterials({Colored({1, 1, 1, 1}), Colored({0, 1, 0, 1})});

    batches.Collect(SceneGraph::LiveComponents());
    // Must stop the test on failure, because the next line takes the front of the first batch and
    // is unambiguous only with a single instance.
    ASSERT_EQ(batches.InstanceCount(), 1);
    const MeshInstance& part = batches.Meshes().begin()->second.front();
    Vector3 at = part.model.MultiplyPoint(Vector3::Zero());
    EXPECT_NEAR(at.x, 10, 1e-5f);
    EXPECT_NEAR(at.y, 2.5f, 1e-5f) << "the part's offset is in its bone's space";
    EXPECT_EQ(part.color, (Color{0, 1, 0, 1})) << "the part's own material slot";
}

TEST_F(SceneBatchesTest, ALaterFrameForgetsWhatLeft) {
    MeshRenderer* a = Box("a", Colored({1, 0, 0, 1}));
    batches.Collect(SceneGraph::LiveComponents());
    // Switches off the object, not the renderer; the renderer's own enabled flag is left alone.
    a->gameObject().SetActive(false);
    batches.Collect(SceneGraph::LiveComponents());
    EXPECT_EQ(batches.InstanceCount(), 0);
}

}  // namespace
