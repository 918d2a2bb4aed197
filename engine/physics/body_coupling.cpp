/*
 * Gives an outside solver static access to a rigid body's Bullet side, with engine vectors at the
 * boundary. Apart from Simulated, the functions read the body's Bullet state without testing it,
 * so ask Simulated first. A solver combines CenterOfMass, VelocityAt and TurningInverseMass to
 * size an impulse, then hands it back through the two Apply functions.
 */
#include "engine/physics/body_coupling.h"

#include <algorithm>
#include <vector>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_state.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {
namespace {

btRigidBody& Bt(const Rigidbody& body) {
    return *PhysicsAccess::Of(body).body;
}

}  // namespace

bool BodyCoupling::Simulated(const Rigidbody* body) {
    if (!body) return false;
    const BodyState& s = PhysicsAccess::Of(*body);
    return s.registered && s.inWorld && s.body;
}

// Undoes the transform's position and rotation, but not its scale, to get a body-local offset.
// Bullet's body origin is the centre of mass, so that offset is subtracted before Bullet's pose is
// applied.
Vector3 BodyCoupling::InSimulatedPose(const Rigidbody& body, Vector3 world) {
    const Transform& t = body.transform();
    const Vector3 inBody = t.Rotation().Inverse() * (world - t.Position());
    return FromBt(Bt(body).getWorldTransform() * (ToBt(inBody) - PhysicsAccess::Of(body).centerOfMass));
}

Vector3 BodyCoupling::CenterOfMass(const Rigidbody& body) {
    return FromBt(Bt(body).getCenterOfMassPosition());
}

// Adds the spin's share, angular velocity cross arm: 2 rad/s about z with arm (1, 0, 0) adds (0,
// 2, 0).
Vector3 BodyCoupling::VelocityAt(const Rigidbody& body, Vector3 point) {
    const btRigidBody& rb = Bt(body);
    const btVector3 arm = ToBt(point) - rb.getCenterOfMassPosition();
    return FromBt(rb.getLinearVelocity() + rb.getAngularVelocity().cross(arm));
}

// Expects a unit `direction`, as the result grows with its square; a push in line with the centre
// gives 0.
float BodyCoupling::TurningInverseMass(const Rigidbody& body, Vector3 arm, Vector3 direction) {
    const btVector3 rn = ToBt(arm).cross(ToBt(direction));
    return rn.dot(Bt(body).getInvInertiaTensorWorld() * rn);
}

void BodyCoupling::ApplyImpulse(Rigidbody& body, Vector3 impulse) {
    btRigidBody& rb = Bt(body);
    rb.applyCentralImpulse(ToBt(impulse));
    rb.activate();
}

// Leaves the activation state alone; the waking is done in ApplyImpulse.
void BodyCoupling::ApplyTurningImpulse(Rigidbody& body, Vector3 arm, Vector3 impulse) {
    Bt(body).applyTorqueImpulse(ToBt(arm).cross(ToBt(impulse)));
}

void BodyCoupling::ForEachJointed(const Rigidbody& body, const std::function<void(Rigidbody&)>& visit) {
    const BodyState& s = PhysicsAccess::Of(body);
    if (s.joints.empty()) return;
    // The body's own list is in the order the constraints were built; the registration order is
    // the one every step must see, whatever was rebuilt when.
    std::vector<Joint*> joints = s.joints;
    std::sort(joints.begin(), joints.end(), [](const Joint* a, const Joint* b) {
        return PhysicsAccess::Of(*a).serial < PhysicsAccess::Of(*b).serial;
    });
    const btRigidBody* own = s.body.get();
    for (Joint* j : joints) {
        const JointState& js = PhysicsAccess::Of(*j);
        // Skips joints not built yet and those with no second body. A body tied by two joints is
        // visited twice.
        if (!js.constraint || !js.bodyB) continue;
        if (js.bodyA == own) visit(*static_cast<Rigidbody*>(js.bodyB->getUserPointer()));
        if (js.bodyB == own) visit(*static_cast<Rigidbody*>(js.bodyA->getUserPointer()));
    }
}

}  // namespace Vantle::Engine
