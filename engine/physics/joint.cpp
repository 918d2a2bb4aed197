/*
 * Keeps the settings shared by joints and tells PhysicsWorld when a joint comes, goes or changes.
 * Enabling registers it, disabling or destroying unregisters it, and each setter stores its value
 * before marking the joint dirty. The Bullet-side data sits in a JointState that every joint,
 * copied or not, allocates for itself.
 */
#include "engine/physics/joint.h"
#include "engine/reflection/type_builder.h"

#include <cmath>

#include "engine/physics/physics_state.h"
#include "engine/physics/physics_world.h"

namespace Vantle::Engine {

Joint::Joint() {
    state.value = std::make_unique<JointState>();
}
Joint::Joint(const Joint& other)
    : Component(other),
      connectedBody(other.connectedBody),
      anchor(other.anchor),
      axis(other.axis),
      enableCollision(other.enableCollision) {
    // Fresh leaves the pointer empty in a copy, and State() dereferences it without a check.
    state.value = std::make_unique<JointState>();
}
// Runs for joints that were never enabled too, so Unregister must accept one that is not
// registered.
Joint::~Joint() {
    PhysicsWorld::Unregister(*this);
}

void Joint::OnEnable() {
    PhysicsWorld::Register(*this);
}
void Joint::OnDisable() {
    PhysicsWorld::Unregister(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody = body;
    // A new partner gets its anchor from the pose it is connected in.
    state.value->connectedAnchorSet = false;
    SettingsChanged();
}
void Joint::SetAnchor(Vector3 value) {
    anchor = value;
    SettingsChanged();
}
void Joint::SetAxis(Vector3 value) {
    axis = value;
    SettingsChanged();
}
void Joint::SetEnableCollision(bool value) {
    enableCollision = value;
    SettingsChanged();
}

void Joint::SettingsChanged() {
    PhysicsWorld::MarkDirty(*this);
}

Vector3 Joint::SecondaryAxis() const {
    // Any axis across the main one will do for a hinge.
    Vector3 a = axis.Normalized();
    // A helper nearly parallel to the axis would shrink the cross product towards zero. Axis +x
    // takes Up and gives -z; axis +y takes Right and gives +z.
    Vector3 helper = std::fabs(a.y) < 0.9f ? Vector3::Up() : Vector3::Right();
    return Vector3::Cross(helper, a).Normalized();
}

}  // namespace Vantle::Engine

namespace Vantle::Engine {

void Joint::Describe(TypeBuilder<Joint>& t) {
    t.Field("connectedBody", &Joint::connectedBody)
        .Field("anchor", &Joint::anchor)
        .Field("axis", &Joint::axis)
        .Field("enableCollision", &Joint::enableCollision);
}

}  // namespace Vantle::Engine
