#pragma once
#include "engine/physics/collider.h"

namespace Vantle::Engine {

/// A sphere collider; a non-uniform scale uses its largest axis.
class SphereCollider final : public Collider {
    VANTLE_COMPONENT(SphereCollider)
public:
    /// The fields content may set.
    static void Describe(TypeBuilder<SphereCollider>& t);
    /// Radius in the object's local space (default 0.5).
    float Radius() const { return radius; }
    void SetRadius(float value);

    std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) const override;

private:
    float radius = 0.5f;
};

}  // namespace Vantle::Engine
