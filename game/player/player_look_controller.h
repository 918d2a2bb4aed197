#pragma once
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Vantle::Scripts::Game::Controllers::Player {

/// Keeps its object (the view, with the main camera under it) on the character and turns it
/// smoothly to the character's heading.
class PlayerLookController final : public Engine::Component {
    VANTLE_COMPONENT(PlayerLookController)
public:
    /// From now on the view follows the character's heading at once (the final grab).
    void DeactivateSmoothTime() { smoothTime = 0; }
    /// Seconds the turn takes to settle; 0 turns at once.
    float SmoothTime() const { return smoothTime; }

    /// Sets the character of a view built in code.
    void SetUp(Engine::Transform* character) { playerMoveControllerTransform = character; }

    static void Describe(Engine::TypeBuilder<PlayerLookController>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Transform> playerMoveControllerTransform;
    Engine::Vector3 currentVelocity{};
    Engine::Vector3 lookDirection = Engine::Vector3::Forward();
    float smoothTime = 0.4f;
};

}  // namespace Vantle::Scripts::Game::Controllers::Player
