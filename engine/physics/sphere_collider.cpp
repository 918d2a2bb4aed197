/*
 * Builds a Bullet sphere from a local radius and the object's scale, and reports radius changes
 * through ShapeChanged.
 */
#include "engine/physics/sphere_collider.h"
#include "engine/reflection/type_builder.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace Vantle::Engine {

void SphereCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 s) const {
    // Absolute values allow for mirrored scales: radius 0.5 with scale (1, -3, 2) gives 1.5.
    float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return std::make_unique<btSphereShape>(std::fabs(radius) * scale);
}

}  // namespace Vantle::Engine

namespace Vantle::Engine {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& t) {
    t.Base<Collider>().Field("radius", &SphereCollider::radius);
}

}  // namespace Vantle::Engine
