#pragma once
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/sequence/sequence.h"
#include "game/session/active_object.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

/// A breakable crate (or, with `isElectricDamage`, a live transformer box). It is a loose physical
/// body a rope can swing; the first living enemy it strikes dies of it (the electric death for the
/// electric kind), and it bursts into pieces that fly apart, shrink away after about 1.4 s and let
/// go of the ropes.
class DestructibleObstacleController final : public ActiveObject {
    VANTLE_COMPONENT(DestructibleObstacleController)
public:
    /// A rope connected: the body goes loose (once); the damage is not used.
    void Activate(int damage) override;
    /// True once it broke.
    bool IsDestroyed() const { return isDestroyed; }

    static void Describe(Engine::TypeBuilder<DestructibleObstacleController>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    void Break();
    Engine::Sequence WaitFrameForDestroyRopes();

    Engine::Ref<Engine::Rigidbody> mainRigidBody;
    Engine::Ref<Engine::Collider> mainCollider;
    Engine::Ref<Engine::GameObject> parentForParts;
    bool isElectricDamage = false;
    std::vector<Engine::Ref<Engine::Rigidbody>> partsRigidBodies;
    bool isDestroyed = false;
};

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
