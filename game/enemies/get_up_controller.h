#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {
class Animator;
}

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// Brings a ragdoll that has come to rest back to its feet: stands the enemy's root on the ground
/// under the pelvis, turns it the way the body lies, blends every bone from the lying pose into the
/// first moments of a get-up clip and reports once the animator has reached "Idle".
///
/// Sits on the enemy's root (the node the walk moves). Only the boss gets up.
class GetUpController final : public Engine::Component {
    VANTLE_COMPONENT(GetUpController)
public:
    /// How far below the pelvis the ground is looked for.
    static constexpr float GroundRayLength = 50;
    /// Beyond this angle between the pelvis's forward axis and world up the body lies on its belly.
    static constexpr float BellyAngle = 45;

    static void Describe(Engine::TypeBuilder<GetUpController>& t);

    /// Settings: the pelvis (root bone of the ragdoll), the animator the ragdoll switched off, the
    /// triggers of the belly and back get-up clips, the blend time and the layers of the ground.
    Engine::Ref<Engine::Transform> mainRoot;
    Engine::Ref<Engine::Animator> animator;
    std::string upForwardTrigger;
    std::string upBackTrigger;
    float transitTime = 1;
    std::uint32_t groundLayerMask = Engine::Physics::DefaultRaycastLayers;

    /// Starts getting up; `callBack` runs once the enemy stands in "Idle". With no ground within
    /// `GroundRayLength` below the pelvis it logs "Not found ground" and the body stays lying.
    void ActivateGetUp(std::function<void()> callBack);
    /// Stops a get-up in progress; its callback is then never called.
    void DeactivateGetUp();
    /// True while a get-up runs.
    bool IsGettingUp() const { return static_cast<bool>(getUp); }

protected:
    /// Lists the bones under `mainRoot`, parents before children.
    void Awake() override;

private:
    Engine::Sequence GetUp(Engine::Vector3 ground, std::function<void()> callBack);
    void Reroot(Engine::Vector3 ground);
    void TurnToFacing();
    void BlendTowardsAnimation(float factor);

    std::vector<Engine::Ref<Engine::Transform>> bones;
    std::vector<Engine::Vector3> lyingPositions;
    std::vector<Engine::Quaternion> lyingRotations;
    Engine::SequenceHandle getUp;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
