/*
 * Ties a collider's life to the physics world: enabling registers it, disabling or destroying it
 * unregisters it, and shape edits mark it dirty. The dirty work is left for later, so a query that
 * depends on it refreshes the world first.
 */
#include "engine/physics/collider.h"
#include "engine/reflection/type_builder.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {

Collider::Collider() {
    state.value = std::make_unique<ColliderState>();
}
// The copy takes the settings but gets a state of its own, so two colliders never share one Bullet
// side.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger(other.isTrigger), center(other.center) {
    state.value = std::make_unique<ColliderState>();
}
// Runs whether or not the collider was ever enabled, so Unregister has to accept one that is not
// registered.
Collider::~Collider() {
    PhysicsWorld::Unregister(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Register(*this);
}
void Collider::OnDisable() {
    PhysicsWorld::Unregister(*this);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger == value) return;
    isTrigger = value;
    ShapeChanged();
}

void Collider::SetCenter(Vector3 value) {
    center = value;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    PhysicsWorld::MarkDirty(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    // Pending changes may alter the owner, so they are applied before it is read.
    PhysicsWorld::Refresh();
    return state.value->owner;
}

Aabb Collider::Bounds() const {
    const Transform& t = transform();
    // Measures a temporary shape at the current scale and pose, so the result does not wait for a
    // refresh or a step.
    auto shape = CreateShape(t.LossyScale());
    btVector3 lo, hi;
    shape->getAabb(ToBt(t.TransformPoint(center), t.Rotation()), lo, hi);
    return Aabb::FromMinMax(FromBt(lo), FromBt(hi));
}

}  // namespace Vantle::Engine

namespace Vantle::Engine {

void Collider::Describe(TypeBuilder<Collider>& t) {
    t.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}

}  // namespace Vantle::Engine
