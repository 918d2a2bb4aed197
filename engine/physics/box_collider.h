#pragma once
#include "engine/physics/collider.h"

namespace Vantle::Engine {

/// A box collider.
class BoxCollider final : public Collider {
    VANTLE_COMPONENT(BoxCollider)
public:
    /// The fields content may set.
    static void Describe(TypeBuilder<BoxCollider>& t);
    /// Edge lengths in the object's local space (default 1, 1, 1).
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value);

    std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) const override;

private:
    Vector3 size = Vector3::One();
};

}  // namespace Vantle::Engine
