/*
 * Turns a radius, a full height and a long axis into the matching Bullet capsule at the object's
 * world scale. Each setter stores its value and then marks the shape changed.
 */
#include "engine/physics/capsule_collider.h"
#include "engine/reflection/type_builder.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace Vantle::Engine {

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float value) {
    height = value;
    ShapeChanged();
}
// The clamp keeps the value usable as an index into the scales in CreateShape; 5 becomes 2.
void CapsuleCollider::SetDirection(int value) {
    direction = std::clamp(value, 0, 2);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vector3 s) const {
    float scales[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    float along = scales[direction];
    // A capsule's cross-section is round, so the larger of the two cross scales sets the radius.
    // With radius 0.5, height 2, direction 1 and scale (1, 3, 2), r is 1 and the cylinder is 6 - 2
    // = 4.
    float across = std::max(scales[(direction + 1) % 3], scales[(direction + 2) % 3]);
    float r = std::fabs(radius) * across;
    // Bullet's height is the cylinder between the caps.
    float cylinder = std::max(std::fabs(height) * along - 2 * r, 0.0f);
    switch (direction) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

}  // namespace Vantle::Engine

namespace Vantle::Engine {

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& t) {
    t.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

}  // namespace Vantle::Engine
