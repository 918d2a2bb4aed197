/*
 * Checks who owns a renderer's materials, how skinned parts find bones, and where the sky colours
 * come from. Renderers share a material until material() or materials() is called; that call
 * replaces the shared pointer with a private copy, which later calls return again. The tests tint
 * one renderer, then look at the shared material and at the other users to see that nothing
 * leaked. Sky and fog settings are global, so their test also checks that an engine reset restores
 * them.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_graph.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class RendererTest : public Vantle::Testing::EngineTest {
protected:
    std::shared_ptr<Material> shared = std::make_shared<Material>("Rope");
};

TEST_F(RendererTest, OwnMaterialLeavesTheSharedOneAlone) {
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first call to material() makes the copy, so the tint lands on it and the shared material
    // stays white.
    a->material().SetColor(kRed);
    EXPECT_EQ(shared->Color(), Color::White());
    EXPECT_EQ(b->SharedMaterial(), shared);
    EXPECT_EQ(&a->material(), &a->material()) << "the copy is made once";
    EXPECT_EQ(a->SharedMaterial().get(), &a->material()) << "the copy takes the shared one's slot";
    EXPECT_EQ(a->material().Name(), "Rope (Instance)");

    a->SetSharedMaterial(shared);
    // Assigning a shared material must also forget that a copy was made; otherwise this tint would
    // go straight into the shared one.
    a->material().SetColor(kBlue);
    EXPECT_EQ(shared->Color(), Color::White()) << "a new shared material is copied again";

    auto* empty = GameObject::Create("c")->AddComponent<MeshRenderer>();
    // With no material to copy, the call has to fill a slot itself, so that the reference it
    // returns is valid.
    empty->material().SetColor(kRed);
    EXPECT_EQ(empty->SharedMaterials().size(), 1u) << "a renderer without material gets a default one";
}

TEST_F(RendererTest, CopiesOfATemplateEachMakeTheirOwnMaterials) {
    auto tmpl = GameObject::CreateAsset("Enemy");
    auto* body = tmpl->AddComponent<SkinnedMeshRenderer>();
    auto eyes = std::make_shared<Material>("Eyes");
    body->SetSharedMaterials({shared, eyes});

    // Both copies start with the same material pointers as the template, so each one needs its own
    // private set before it is tinted.
    auto* first = Instantiate(*tmpl)->GetComponent<SkinnedMeshRenderer>();
    auto* second = Instantiate(*tmpl)->GetComponent<SkinnedMeshRenderer>();
    first->materials()[1]->SetColor(kRed);
    EXPECT_EQ(eyes->Color(), Color::White());
    EXPECT_EQ(second->SharedMaterials()[1], eyes) << "the other copy still shares";
    // Tinting the second copy after the first shows that their private materials are separate too,
    // not one copy made for both.
    second->materials()[1]->SetColor(kBlue);
    EXPECT_EQ(first->materials()[1]->Color(), kRed);
    EXPECT_EQ(body->SharedMaterials()[0], shared) << "the template keeps its shared materials";
}

TEST_F(RendererTest, SkinnedPartsFindTheirBonesBelowTheRootBone) {
    auto* enemy = GameObject::Create("Enemy");
    auto* hips = GameObject::Create("Hips", &enemy->transform());
    // The inner call creates Spine under Hips and the outer one puts Head under Spine, so the path
    // from the root bone is Spine/Head.
    auto* head = GameObject::Create("Head", &GameObject::Create("Spine", &hips->transform())->transform());
    auto* skin = enemy->AddComponent<SkinnedMeshRenderer>();
    skin->SetRootBone(&hips->transform());
    EXPECT_EQ(skin->FindBone({.bone = "Spine/Head"}), &head->transform());
    EXPECT_EQ(skin->FindBone({.bone = ""}), &hips->transform());
    EXPECT_EQ(skin->FindBone({.bone = "Tail"}), nullptr);
}

TEST_F(RendererTest, SkyGradientComesFromTheSkyMaterial) {
    // Taken before any change, to compare with the value after the reset.
    Color defaultTop = RenderSettings::SkyTopColor();
    auto sky = std::make_shared<Material>("Port Sky");
    // Only the main colour and the bottom colour are set, which leaves the top colour to fall back
    // to blue.
    sky->SetColor(kBlue);
    sky->SetColor(RenderSettings::SkyBottomColorProperty, kRed);
    RenderSettings::SetSkyMaterial(sky);
    RenderSettings::SetFogColor(kRed);
    EXPECT_EQ(RenderSettings::SkyBottomColor(), kRed);
    EXPECT_EQ(RenderSettings::SkyTopColor(), kBlue)
        << "an unset gradient colour falls back to the main colour";

    Vantle::Testing::ResetEngine();  // a new world starts from the defaults
    EXPECT_EQ(RenderSettings::SkyMaterial(), nullptr);
    EXPECT_EQ(RenderSettings::SkyTopColor(), defaultTop);
    EXPECT_NE(RenderSettings::FogColor(), kRed);
}

}  // namespace
