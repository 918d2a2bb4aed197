#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/session/authored_mesh.h"

namespace Vantle::Engine {
class SkinnedMeshRenderer;
}

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// The look of a robot or boss as one renderer: the shapes of its body, each carried by a bone, so
/// that the living and dead textures change in one material and every part follows its bone when
/// the body flies apart.
class BodyMesh final : public Engine::Component {
    VANTLE_COMPONENT(BodyMesh)
public:
    static void Describe(Engine::TypeBuilder<BodyMesh>& t);

    /// Settings: the renderer that draws the body, and the shapes on the bones below its root bone.
    Engine::Ref<Engine::SkinnedMeshRenderer> renderer;
    Data::AuthoredMesh mesh;

protected:
    /// Hands the renderer its mesh (built once per template, shared by its copies).
    void Awake() override;

private:
    std::shared_ptr<const Engine::Mesh> built;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
