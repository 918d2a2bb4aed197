#pragma once
#include "engine/math/vector3.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween_sequence_handle.h"
#include "framework/core/game_state_manager.h"
#include "game/session/active_object.h"

namespace Vantle::Engine {
class Rigidbody;
}

namespace Vantle::Scripts::Game::Controllers::Enemy {

class IEnemy;

/// A bomb fired by a robot. It flies in a straight line, spinning, at a point in front of the
/// player and fails the level when it arrives. Tied by a rope it becomes a physics body that swings
/// on the rope and explodes at its first contact, destroying every enemy with a body part close by
/// (a boss loses one point instead). It is removed without effect when its shooter dies or the
/// level fails.
class FlyingBombController final : public ActiveObject {
    VANTLE_COMPONENT(FlyingBombController)
public:
    /// Radius of the blast of a tied bomb.
    static constexpr float BlastRadius = 1.5f;

    static void Describe(Engine::TypeBuilder<FlyingBombController>& t);

    /// Settings: the bomb's body (kinematic while it flies) and its flight time: the time the
    /// player has to react.
    Engine::Ref<Engine::Rigidbody> rigidbody;
    float moveTime = 3;

    /// Starts the flight to `target`, fired by `shooter`.
    void Activate(Engine::Vector3 target, IEnemy& shooter);
    /// A rope tied to the bomb has become fixed: the flight stops and physics takes over.
    void Activate(int damage) override;
    /// True once a rope has tied the bomb.
    bool IsTied() const { return isActive; }
    /// True while the bomb flies at the player.
    bool IsFlying() const { return static_cast<bool>(flight); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    void Explode();
    void Remove();
    void Arrived();
    void OnGameStateChanged(Tolvar::Scripts::Systems::GameStateSystem::GameState state);
    void DeactivateBomb(IEnemy& shooter);
    void ForgetShooter();

    Engine::Ref<IEnemy> enemy;
    Engine::TweenSequenceHandle flight;
    bool isActive = false;
    bool gone = false;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
