#pragma once
#include "engine/math/vector3.h"

namespace Vantle::Engine {

/// A half-line from `origin` along `direction` (unit length when built by the camera).
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    /// The point `distance` units along the ray.
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Vantle::Engine
