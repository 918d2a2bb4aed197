#pragma once
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

/// Turns its object about a local axis at a steady speed: the blade of a saw. Only the look turns;
/// the hazard's collider stays where it is, so a rope's aim does not depend on the blade's angle.
class Spinner final : public Engine::Component {
    VANTLE_COMPONENT(Spinner)
public:
    /// The local axis to turn about.
    Engine::Vector3 axis = Engine::Vector3::Forward();
    /// Degrees a second; negative turns the other way.
    float degreesPerSecond = 360;

    static void Describe(Engine::TypeBuilder<Spinner>& t);

protected:
    void Update() override;
};

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
