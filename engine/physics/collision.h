#pragma once
#include "engine/math/vector3.h"

namespace Vantle::Engine {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

/// What a component's `OnCollisionEnter` learns about a new contact, seen from its own object: the
/// other collider, that collider's rigid body (null for a static collider) and the motion between them.
/// The pointers are valid during the call only.
struct Collision {
    /// The other collider.
    Collider* collider = nullptr;
    /// The rigid body the other collider belongs to, or null when it is static.
    Rigidbody* rigidbody = nullptr;
    /// The other collider's transform and object.
    Transform* transform = nullptr;
    GameObject* gameObject = nullptr;
    /// This side's velocity minus the other side's, both taken at the start of the step.
    Vector3 relativeVelocity{};
    /// One contact point in world space, and the contact normal pointing from the other side to this one.
    Vector3 point{};
    Vector3 normal{};
};

}  // namespace Vantle::Engine
