#pragma once
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Scripts::Game::Controllers::Player {

/// Tints a rope's meshes, when the rope is made, with the rope colour of the hand skin in use.
class InitializeRopeColor final : public Engine::Component {
    VANTLE_COMPONENT(InitializeRopeColor)
public:
    /// The renderers to tint (each gets a material of its own).
    std::vector<Engine::Ref<Engine::MeshRenderer>> meshRenderers;

    static void Describe(Engine::TypeBuilder<InitializeRopeColor>& t);

protected:
    void Awake() override;
};

}  // namespace Vantle::Scripts::Game::Controllers::Player
