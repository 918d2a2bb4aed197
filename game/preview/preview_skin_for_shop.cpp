/*
 * Keeps one hand model on a stand, swaps it when another skin is asked for and turns it frame by
 * frame. Calls come in through two static delegates, which `Awake` binds to this object and
 * `OnDestroy` sets back to doing nothing. `UpdateSkinPreview` remembers the model together with
 * its index, and the two decide whether a later request needs a rebuild.
 */
#include "game/preview/preview_skin_for_shop.h"

#include "engine/reflection/type_builder.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/session/game_data_manager.h"

namespace Vantle::Scripts::Game::Preview {

using Managers::GameDataManager;

namespace {

/// The hands of a skin as a model of their own: its template when it has one, else its mesh and
/// materials on a renderer.
Engine::GameObject* MakeModel(const Data::HandsData& skin, Engine::Transform& parent) {
    if (skin.handsTemplate) return Engine::Instantiate(*skin.handsTemplate, &parent);
    Engine::GameObject* model = Engine::GameObject::Create("Hands " + skin.Name(), &parent);
    auto* renderer = model->AddComponent<Engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(skin.handsMesh.ToMesh());
    std::vector<std::shared_ptr<Engine::Material>> materials;
    for (const auto& m : skin.materials)
        materials.push_back(std::make_shared<Engine::Material>(m.ToMaterial()));
    renderer->SetSharedMaterials(std::move(materials));
    return model;
}

}  // namespace

void PreviewSkinForShop::Describe(Engine::TypeBuilder<PreviewSkinForShop>& t) {
    t.Field("rotForSkinPreview", &PreviewSkinForShop::rotForSkinPreview)
        .Field("turntable", &PreviewSkinForShop::turntable)
        .Field("turnSpeed", &PreviewSkinForShop::turnSpeed);
}

void PreviewSkinForShop::Reset() {
    ShowSkinPreviewAction = Engine::Delegate<void(bool)>::DoNothing();
    UpdateSkinPreviewAction = Engine::Delegate<void(int)>::DoNothing();
}

void PreviewSkinForShop::Awake() {
    using Show = Engine::Delegate<void(bool)>;
    using Update = Engine::Delegate<void(int)>;
    ShowSkinPreviewAction = Show(Show::HandlerType::Method(this, &PreviewSkinForShop::ShowSkinPreview));
    UpdateSkinPreviewAction =
        Update(Update::HandlerType::Method(this, &PreviewSkinForShop::UpdateSkinPreview));
    // Hidden only after the hooks are bound, so `ShowSkinPreviewAction` can switch the object on
    // again.
    gameObject().SetActive(false);
}

void PreviewSkinForShop::OnDestroy() {
    // The hooks hold a pointer to this object and must not outlive it.
    Reset();
}

void PreviewSkinForShop::ShowSkinPreview(bool shown) {
    gameObject().SetActive(shown);
}

void PreviewSkinForShop::UpdateSkinPreview(int skinIndex) {
    // The index alone is not enough: if the model was destroyed elsewhere, the reference is null
    // and the same skin is built again.
    if (skinIndex == currentSkinIndexForPreview && currentSkinPreview) return;
    const auto& hands = GameDataManager::Hands();
    // Checked before the old model is destroyed, so an index out of range leaves the current one
    // in place.
    if (skinIndex < 0 || static_cast<std::size_t>(skinIndex) >= hands.size()) return;
    if (currentSkinPreview) Engine::Destroy(currentSkinPreview.Get());
    Engine::Transform& parent = rotForSkinPreview ? rotForSkinPreview->transform() : transform();
    Engine::GameObject* model = MakeModel(*hands[static_cast<std::size_t>(skinIndex)], parent);
    model->transform().SetLocalPosition(Engine::Vector3::Zero());
    model->transform().SetLocalRotation(Engine::Quaternion::Identity());
    currentSkinPreview = model;
    currentSkinIndexForPreview = skinIndex;
}

void PreviewSkinForShop::Update() {
    Engine::GameObject* turning = turntable ? turntable.Get() : rotForSkinPreview.Get();
    if (!turning) return;
    Engine::Transform& t = turning->transform();
    // Unscaled time keeps the model turning while the game's time scale is 0. At 40 degrees a
    // second, a frame of 0.02 s adds 0.8 degrees and a full turn takes 9 s.
    t.SetLocalRotation(t.LocalRotation() *
                       Engine::Quaternion::Euler(0, turnSpeed * Engine::Time::UnscaledDeltaTime(), 0));
}

}  // namespace Vantle::Scripts::Game::Preview
