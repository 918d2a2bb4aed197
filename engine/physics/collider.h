#pragma once
#include <memory>

#include "engine/math/vector3.h"
#include "engine/physics/aabb.h"
#include "engine/physics/fresh.h"
#include "engine/scene/component.h"

class btCollisionShape;

namespace Vantle::Engine {

class Rigidbody;
struct ColliderState;

/// Base of the shapes that collide. A collider moves with the nearest enabled `Rigidbody` on its object
/// or above it (several colliders then form one compound body); with none it is static. A trigger has
/// no contact response and reports entries through `OnTriggerEnter`.
class Collider : public Component {
public:
    /// The fields content may set.
    static void Describe(TypeBuilder<Collider>& t);
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    /// A trigger reports overlaps and lets things pass through.
    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value);
    /// The shape's centre in the object's local space.
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);
    /// The world-space box around the shape now.
    Aabb Bounds() const;
    /// The rigid body this collider moves with, or null when it is static.
    Rigidbody* AttachedRigidbody() const;

    /// Engine physics only: a new Bullet shape for the object's current world scale.
    virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 lossyScale) const = 0;

protected:
    // The Bullet side, for the engine's physics code alone (through `PhysicsAccess`) and the shapes.
    friend class PhysicsAccess;
    ColliderState& State() const { return *state.value; }

    void OnEnable() override;
    void OnDisable() override;
    /// Subclasses call it when a dimension changed.
    void ShapeChanged();

private:
    bool isTrigger = false;
    Vector3 center{};
    Fresh<std::unique_ptr<ColliderState>> state;
};

}  // namespace Vantle::Engine
