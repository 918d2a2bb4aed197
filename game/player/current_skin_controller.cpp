/*
 * Puts the selected skin's mesh and materials on the hands' renderer. Awake subscribes to a static
 * event and applies the skin in whatever state the game is; later events reach Apply only in the
 * menu.
 */
#include "game/player/current_skin_controller.h"

#include "engine/reflection/type_builder.h"
#include "framework/core/game_state_manager.h"
#include "game/session/game_data_manager.h"

namespace Vantle::Scripts::Game::Controllers::Player {

using Managers::GameDataManager;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

void CurrentSkinController::Describe(Engine::TypeBuilder<CurrentSkinController>& t) {
    t.Field("hands", &CurrentSkinController::hands);
}

void CurrentSkinController::Awake() {
    GameDataManager::ChangeSkinAction +=
        GameDataManager::Action::HandlerType::Method(this, &CurrentSkinController::ChangeSkin);
    Apply();
}

void CurrentSkinController::OnDestroy() {
    // The event is static and outlives this component, so the same object and method pair must be
    // removed here or it would call a destroyed object.
    GameDataManager::ChangeSkinAction -=
        GameDataManager::Action::HandlerType::Method(this, &CurrentSkinController::ChangeSkin);
}

void CurrentSkinController::ChangeSkin() {
    if (GameStateManager::CurrentState() == GameState::Menu) Apply();
}

void CurrentSkinController::Apply() {
    Engine::SkinnedMeshRenderer* renderer = hands.Get();
    const auto& skins = GameDataManager::Hands();
    const int index = GameDataManager::CurrentSkinIndex();
    // With three skins, indices 0 to 2 pass, while -1 or 3 leaves the hands as they are.
    if (!renderer || index < 0 || static_cast<std::size_t>(index) >= skins.size()) return;
    const Data::HandsData& skin = *skins[static_cast<std::size_t>(index)];
    // The hands of a skin without a mesh of its own keep the mesh they have.
    if (!skin.handsMesh.parts.empty()) renderer->SetSharedMesh(skin.handsMesh.ToMesh());
    std::vector<std::shared_ptr<Engine::Material>> materials;
    for (const auto& m : skin.materials)
        materials.push_back(std::make_shared<Engine::Material>(m.ToMaterial()));
    // A skin that lists no materials keeps the current ones, just as with the mesh.
    if (!materials.empty()) renderer->SetSharedMaterials(std::move(materials));
}

}  // namespace Vantle::Scripts::Game::Controllers::Player
