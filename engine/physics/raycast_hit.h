#pragma once
#include "engine/math/vector3.h"

namespace Vantle::Engine {

class Collider;
class Rigidbody;
class Transform;

/// One hit of a ray cast. The pointers are valid until the next change to the scene.
struct RaycastHit {
    /// Where the ray met the collider's surface, and the surface normal there.
    Vector3 point{};
    Vector3 normal{};
    /// Distance from the ray's origin to `point`.
    float distance = 0;
    Collider* collider = nullptr;
    /// The transform of the collider's object, or of its rigid body's object when it has one.
    Transform* transform = nullptr;
    /// The rigid body the collider belongs to, or null for a static collider.
    Rigidbody* rigidbody = nullptr;
};

}  // namespace Vantle::Engine
