#pragma once
#include <memory>

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/component.h"

namespace Vantle::Scripts::Game::Controllers::Player {

/// Dresses the character's hands in the selected hand skin: at creation, and again when the skin is
/// changed in the menu.
class CurrentSkinController final : public Engine::Component {
    VANTLE_COMPONENT(CurrentSkinController)
public:
    /// Applies the selected skin when the game is in the menu (the shop changes skins only there).
    void ChangeSkin();

    static void Describe(Engine::TypeBuilder<CurrentSkinController>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply();

    /// The hands' renderer.
    Engine::Ref<Engine::SkinnedMeshRenderer> hands;
};

}  // namespace Vantle::Scripts::Game::Controllers::Player
