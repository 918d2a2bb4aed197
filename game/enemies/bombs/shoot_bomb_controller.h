#pragma once
#include <string_view>

#include "engine/animation/animation_event_receiver.h"
#include "engine/core/delegate.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Engine {
class GameObject;
class Transform;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::Game::Controllers::Enemy {

class FlyingBombController;
class IEnemy;

/// A robot's bomb launcher: each shot copies the bomb template at the muzzle and sends it flying at
/// a point just in front of the player. The flying robot's attack clip fires it by the event
/// "Attack" (the launcher sits on the animated model for that); the cannon calls `Attack` itself.
class ShootBombController final : public Engine::Component, public Engine::AnimationEventReceiver {
    VANTLE_COMPONENT(ShootBombController)
public:
    /// The clip event that fires a bomb.
    static constexpr std::string_view AttackEvent = "Attack";

    static void Describe(Engine::TypeBuilder<ShootBombController>& t);

    /// Settings: the bomb copied for every shot, the muzzle (position and direction of a new bomb)
    /// and the object that carries the shooter's enemy component (left out: the enemy above).
    Engine::Ref<FlyingBombController> flyingBombTemplate;
    Engine::Ref<Engine::Transform> spawnPoint;
    Engine::Ref<Engine::GameObject> enemyObject;

    /// The node shot at (the player's, set when the robot is woken).
    void SetTarget(Engine::Transform* target);
    /// Fires one bomb: raises `Shoot`, then sends a new bomb off.
    void Attack();
    /// The point a bomb flies to for a target at `position` facing `forward`: half a unit in front
    /// of it and a unit up.
    static Engine::Vector3 AimPoint(Engine::Vector3 position, Engine::Vector3 forward);

    /// Raised at every shot, before the bomb is created.
    void AddShoot(Engine::Handler<void> handler) { shoot += std::move(handler); }
    void RemoveShoot(const Engine::Handler<void>& handler) { shoot -= handler; }

    bool OnAnimationEvent(std::string_view function, const Engine::AnimationClip& clip) override;

protected:
    /// Finds the shooter.
    void Awake() override;

private:
    IEnemy* enemy = nullptr;
    Engine::Ref<Engine::Transform> target;
    Engine::Delegate<void()> shoot;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
