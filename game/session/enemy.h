#pragma once
#include <string>
// The contract through which platforms, ropes, hazards, bombs and body parts act on an enemy of any
// kind. Callers never look at the concrete kind; every operation is a no-op on a dead enemy unless
// the kind documents otherwise.
#include "engine/core/delegate.h"
#include "engine/math/vector3.h"
#include "game/session/enemy_type.h"

namespace Vantle::Engine {
class Rigidbody;
class Transform;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// The kind of an enemy (`Default` 0 humanoid, `Fly` 1, `Spider` 2, `Cannon` 3, `Mech` 4): the key
/// of its texture set in the location's and skins' tables. One enum for the data and the enemies.
using EnemyType = Data::EnemyType;

/// An enemy of any kind. Implemented by the component on the enemy's root object; hold one across
/// frames as `Engine::Ref<IEnemy>`.
class IEnemy {
public:
    /// Handler of `RemoveRopesAction`: every rope end on the enemy must let go.
    using RemoveRopesHandler = Engine::Handler<void>;
    /// Handler of `EnemyDie`: receives the dying enemy.
    using EnemyDieHandler = Engine::Handler<void, IEnemy&>;

    virtual ~IEnemy() = default;

    /// True from the first moment of death on; never cleared.
    virtual bool IsDead() const = 0;
    /// True from `ActivateEnemy` until death; enemies of platforms not yet reached are inactive.
    virtual bool IsActive() const = 0;
    /// True while the body is a physics-driven ragdoll.
    virtual bool PhysicIsActive() const = 0;
    /// Whether this enemy is a boss (the `isBoss` setting).
    virtual bool IsBoss() const = 0;
    /// The ragdoll's main body, the anchor of rope ends; null when the kind has none. Valid during
    /// the call only.
    virtual Engine::Rigidbody* MainRigidBody() const = 0;
    /// The scene node of the enemy component.
    virtual Engine::Transform& Transform() const = 0;

    /// Subscribes to the request that every rope end attached to the enemy lets go.
    virtual void AddRemoveRopesAction(RemoveRopesHandler handler) = 0;
    /// Unsubscribes (the most recently added equal handler); nothing when absent.
    virtual void RemoveRemoveRopesAction(const RemoveRopesHandler& handler) = 0;
    /// Subscribes to the death notice, raised once with the dying enemy.
    virtual void AddEnemyDie(EnemyDieHandler handler) = 0;
    /// Unsubscribes from the death notice; nothing when absent.
    virtual void RemoveEnemyDie(const EnemyDieHandler& handler) = 0;

    /// A rope with an end on one of the enemy's body parts is now fixed at both ends; `hitCount` is
    /// the rope's damage (a rope with both ends on the same enemy calls this twice).
    virtual void Activate(int hitCount) = 0;
    /// Wakes the enemy up to go for the player, whose node is passed.
    virtual void ActivateEnemy(Engine::Transform& player) = 0;
    /// Knocked over: become a ragdoll.
    virtual void ActivatePhysic() = 0;
    /// Set on fire.
    virtual void ActivateFire() = 0;
    /// Put the fire out.
    virtual void DeactivateFire() = 0;
    /// Electrocuted by an electric hazard.
    virtual void ActivateElectric() = 0;
    /// Hit by an electric shock of strength `hitCount`.
    virtual void ActivateShock(int hitCount) = 0;
    /// Held by an electric rope: a lethal shock.
    virtual void ActivateDeadlyShock() = 0;
    /// The electric rope is gone.
    virtual void DeactivateDeadlyShock() = 0;
    /// Frozen.
    virtual void ActivateIce() = 0;
    /// Touched something deadly.
    virtual void SetDamage() = 0;
    /// Destroyed by an electric blast.
    virtual void SetElectricDamage() = 0;
    /// Bounced by a trampoline along `direction` (the trampoline's up direction).
    virtual void ConnectWithTrampoline(Engine::Vector3 direction) = 0;

    /// Tells a living enemy what is about to hurt it: `cause` names the effect ("Deadly",
    /// "Electricity", "Explosion" ...), `by` the object ("Tesla", "Gas Bottle", "Fire Rope" ...).
    /// The last word before death is what the kill reports; kinds that do not report ignore it.
    virtual void Blame(const std::string& cause, const std::string& by) {
        (void)cause;
        (void)by;
    }
};

/// A body part of an enemy (a rigid body of its ragdoll), as hazards and ropes see it: the way from
/// what they touched to the enemy it belongs to. Implemented by the enemies' body part component.
class IEnemyBodyPart {
public:
    virtual ~IEnemyBodyPart() = default;
    /// The enemy this body part belongs to, or null when it is gone or not yet set.
    virtual IEnemy* Enemy() const = 0;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
