#pragma once
#include <algorithm>

#include "engine/math/vector3.h"

namespace Vantle::Engine {

/// An axis-aligned box in world space, as the bounds of a collider.
struct Aabb {
    Vector3 center{};
    /// Half the size on each axis.
    Vector3 extents{};

    /// The box spanning `min` to `max`.
    static Aabb FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    /// The smallest corner.
    Vector3 Min() const { return center - extents; }
    /// The largest corner.
    Vector3 Max() const { return center + extents; }
    /// The full size on each axis.
    Vector3 Size() const { return extents * 2.0f; }
    /// True when `p` lies inside or on the box.
    bool Contains(Vector3 p) const {
        Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    /// True when the two boxes overlap or touch.
    bool Intersects(const Aabb& o) const {
        Vector3 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
        return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y && a0.z <= b1.z && b0.z <= a1.z;
    }
    /// Grows the box to include `p`.
    void Encapsulate(Vector3 p) {
        Vector3 lo = Min(), hi = Max();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        *this = FromMinMax(lo, hi);
    }
};

}  // namespace Vantle::Engine
