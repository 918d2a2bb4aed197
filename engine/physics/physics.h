#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"

namespace Vantle::Engine {

class Collider;

/// Scene queries and global physics settings.
class Physics {
public:
    /// The layer that default ray casts skip.
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    /// Every layer but `IgnoreRaycastLayer`.
    static constexpr std::uint32_t DefaultRaycastLayers = AllLayers & ~(1u << IgnoreRaycastLayer);

    /// The closest collider (triggers included) on layers of `layerMask` that the ray from `origin`
    /// along `direction` meets within `maxDistance`. A collider the ray starts inside is not hit.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                        RaycastHit& hit);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = 1e6f,
                        std::uint32_t layerMask = DefaultRaycastLayers) {
        return Raycast(origin, direction, maxDistance, layerMask, hit);
    }
    /// Every collider the ray meets, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                              std::uint32_t layerMask = DefaultRaycastLayers);
    /// The colliders (triggers included) on layers of `layerMask` that touch or lie inside the sphere,
    /// in the order they were enabled: the same scene always gives the same order.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius,
                                                std::uint32_t layerMask = AllLayers);

    /// The acceleration of gravity (default 0, -9.81, 0).
    static Vector3 Gravity();
    static void SetGravity(Vector3 value);
    /// Whether layers `a` and `b` collide (by default every pair does).
    static bool GetIgnoreLayerCollision(int a, int b);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    /// The layers that layer `layer` collides with, as a bit mask.
    static std::uint32_t CollisionMask(int layer);
};

}  // namespace Vantle::Engine
