#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/ref.h"
#include "engine/sequence/sequence.h"
#include "game/session/activable.h"
#include "game/session/active_object.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

/// A hopping wheel: while the character stands on its platform it squashes, stretches and hops
/// every 1.5 s up to 2 units ahead onto the ground of its layer, turning back at an edge. Its
/// colliders are triggers until a rope connects to it: then it stops hopping and falls to physics
/// as a loose body.
class WheelController final : public ActiveObject, public IActivable {
    VANTLE_COMPONENT(WheelController)
public:
    static constexpr float Rest = 1.5f;
    static constexpr float JumpHeight = 2;
    static constexpr float JumpTime = 0.5f;
    static constexpr float Reach = 2;

    /// The platform's switch: hopping on or off.
    void Activate(bool isActive) override;
    /// A rope connected: caught (once); the damage is not used.
    void Activate(int damage) override;
    /// Where the next hop lands: the ground 2, 1 or 2/3 units ahead (this way, else the other way),
    /// or where the wheel stands when there is none.
    Engine::Vector3 FindPosition();
    /// +1 or -1: which way along its forward axis the wheel hops.
    float Direction() const { return direction; }

    static void Describe(Engine::TypeBuilder<WheelController>& t);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Sequence Jump();
    bool GroundAhead(Engine::Vector3& point) const;

    Engine::Ref<Engine::Rigidbody> rigidBody;
    int layer = 1;
    float direction = 1;
    std::vector<Engine::Ref<Engine::Collider>> colliders;
    Engine::SequenceHandle jump;
};

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
