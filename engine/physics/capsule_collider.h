#pragma once
#include "engine/physics/collider.h"

namespace Vantle::Engine {

/// A capsule collider: a cylinder with hemispherical caps along one local axis.
class CapsuleCollider final : public Collider {
    VANTLE_COMPONENT(CapsuleCollider)
public:
    /// The fields content may set.
    static void Describe(TypeBuilder<CapsuleCollider>& t);
    /// Radius of the caps (default 0.5).
    float Radius() const { return radius; }
    void SetRadius(float value);
    /// Full height, caps included (default 2); below twice the radius the capsule is a sphere.
    float Height() const { return height; }
    void SetHeight(float value);
    /// The long axis: 0 = X, 1 = Y (default), 2 = Z.
    int Direction() const { return direction; }
    void SetDirection(int value);

    std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) const override;

private:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;
};

}  // namespace Vantle::Engine
