#pragma once
// The Bullet side of the physics components. Engine physics code only: the components keep these in
// `Fresh` members, so that a copied component starts unbuilt.
#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"

namespace Vantle::Engine {

class Collider;
class GameObject;
class Joint;
class Rigidbody;

/// What a Bullet collision object stands for; kept in its user index.
enum class BulletOwner { None = 0, Body = 1, Collider = 2 };

/// A Rigidbody's Bullet body and its compound of colliders.
struct BodyState {
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    /// The centre of mass in the object's rotated (unscaled) frame; Bullet's body sits there.
    btVector3 centerOfMass{0, 0, 0};
    btVector3 localInertia{0, 0, 0};
    /// The non-trigger colliders of the compound, by child index.
    std::vector<Collider*> colliders;
    bool registered = false;
    bool dirty = true;
    bool inWorld = false;
    /// Grows with every rebuild, so that joints know to rebuild too.
    int generation = 0;
    /// The object's world pose as last pushed to or read from Bullet, and the transform's pose
    /// version then (0: none yet), so that a transform nobody moved since is not looked at.
    Vector3 syncedPosition{};
    Quaternion syncedRotation{};
    std::uint64_t syncedVersion = 0;
    GameObject* parent = nullptr;
    int depth = 0;
    int layer = 0;
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    Vector3 movePosition{};
    Quaternion moveRotation{};
    /// Linear velocity at the start of the step (for the relative velocity of contacts).
    Vector3 velocityBefore{};
    /// The joints whose built constraint holds this body, so that neither the rope nor the body's
    /// removal has to look through every joint.
    std::vector<Joint*> joints;
    /// Where the body stands in the world's list of bodies.
    std::size_t index = 0;
};

/// A collider's shape, and its own collision object when it is static or a trigger.
struct ColliderState {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    /// The rigid body this collider moves with (null: static).
    Rigidbody* owner = nullptr;
    /// The collider's frame relative to its owner's Bullet body (centre of mass frame).
    btTransform localToBody = btTransform::getIdentity();
    GameObject* parent = nullptr;
    /// Registration order, the order of overlap results.
    std::uint64_t serial = 0;
    bool registered = false;
    bool shapeDirty = true;
    bool objectInWorld = false;
    int layer = 0;
    /// As for a body: the static object's pose as last pushed, and the transform's version then.
    Vector3 syncedPosition{};
    Quaternion syncedRotation{};
    std::uint64_t syncedVersion = 0;
    /// Where the collider stands in the world's list of colliders.
    std::size_t index = 0;
};

/// A joint's Bullet constraint and the bodies it was built for.
struct JointState {
    std::unique_ptr<btTypedConstraint> constraint;
    btRigidBody* bodyA = nullptr;
    btRigidBody* bodyB = nullptr;
    int generationA = -1;
    int generationB = -1;
    /// Registration order, the order of the world's list of joints.
    std::uint64_t serial = 0;
    bool registered = false;
    bool dirty = true;
    /// The connected anchor in the connected object's local space, fixed when the joint is first built.
    bool connectedAnchorSet = false;
    Vector3 connectedAnchor{};
    Quaternion connectedFrame{};
    /// Where the joint stands in the world's list of joints.
    std::size_t index = 0;
};

/// The way of the engine's physics code to the Bullet side of the components, which they keep
/// private: nothing outside engine/physics includes this header.
class PhysicsAccess {
public:
    static BodyState& Of(const Rigidbody& body);
    static ColliderState& Of(const Collider& collider);
    static JointState& Of(const Joint& joint);
};

inline BodyState& PhysicsAccess::Of(const Rigidbody& body) {
    return body.State();
}
inline ColliderState& PhysicsAccess::Of(const Collider& collider) {
    return collider.State();
}
inline JointState& PhysicsAccess::Of(const Joint& joint) {
    return joint.State();
}

/// Enters a joint's freshly built constraint in the joint lists of the bodies it holds.
void LinkJoint(Joint& joint);
/// Takes a joint whose constraint is about to go out of those lists.
void UnlinkJoint(Joint& joint);

/// Applies a rigid body's mass, kinematic flag, damping, gravity, sleeping and continuous collision
/// settings to its Bullet body (which must be out of the world when the kinematic flag changes).
void ApplyBodySettings(Rigidbody& body);

}  // namespace Vantle::Engine
