#pragma once
// The engine's single physics world: a plain btDiscreteDynamicsWorld behind the physics components.
// The game loop calls `Step` in each fixed step and `DispatchContacts` after the rope step.
#include <functional>
#include <vector>

class btDiscreteDynamicsWorld;

namespace Vantle::Engine {

class Collider;
class Joint;
class Rigidbody;

class PhysicsWorld {
public:
    /// One physics step of `dt` seconds: structural changes, moved transforms and kinematic targets go
    /// to Bullet, the before-simulate solvers run (the rope), Bullet steps, dynamic poses come back to
    /// their transforms and new contacts are collected. Costs nothing while the world holds nothing.
    static void Step(float dt);
    /// Calls `OnCollisionEnter` and `OnTriggerEnter` for the contacts the last step found.
    static void DispatchContacts();

    /// The Bullet world, created on first use.
    static btDiscreteDynamicsWorld& Bullet();
    /// Applies pending structural changes (new, removed or changed bodies, colliders and joints).
    static void Refresh();
    /// True when nothing is registered.
    static bool Empty();

    /// Solvers that act on the bodies right before Bullet integrates them (the rope's coupling).
    /// Each gets the step length. Returns an id for `RemoveBeforeSimulate`.
    static int AddBeforeSimulate(std::function<void(float)> solver);
    static void RemoveBeforeSimulate(int id);

    /// The registered rigid bodies, parents before children.
    static const std::vector<Rigidbody*>& Bodies();
    /// The registered colliders in registration order.
    static const std::vector<Collider*>& Colliders();
    static const std::vector<Joint*>& Joints();

    // Registration by the components themselves (OnEnable / OnDisable and property changes).
    static void Register(Rigidbody& body);
    static void Unregister(Rigidbody& body);
    static void Register(Collider& collider);
    static void Unregister(Collider& collider);
    static void Register(Joint& joint);
    static void Unregister(Joint& joint);
    /// Marks the body for a rebuild of its Bullet body at the next refresh.
    static void MarkDirty(Rigidbody& body);
    /// Marks the collider's shape and ownership for rebuild at the next refresh.
    static void MarkDirty(Collider& collider);
    static void MarkDirty(Joint& joint);
    /// Re-reads every object's collision group and mask (after the layer matrix changed).
    static void RefilterAll();
};

}  // namespace Vantle::Engine
