/*
 * Builds Bullet's box from the local edge lengths and the object's scale, and marks the shape
 * changed when the size is set.
 */
#include "engine/physics/box_collider.h"
#include "engine/reflection/type_builder.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

#include "engine/physics/bullet_convert.h"

namespace Vantle::Engine {

void BoxCollider::SetSize(Vector3 value) {
    size = value;
    ShapeChanged();
}

// Bullet takes half extents, and fabs keeps them positive under a mirroring scale: size 2 at scale
// -3 gives 3.
std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 s) const {
    Vector3 half{std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f,
                 std::fabs(size.z * s.z) * 0.5f};
    return std::make_unique<btBoxShape>(ToBt(half));
}

}  // namespace Vantle::Engine

namespace Vantle::Engine {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
    t.Base<Collider>().Field("size", &BoxCollider::size);
}

}  // namespace Vantle::Engine
