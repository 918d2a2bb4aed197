#include "engine/rope/rope_coupling.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/rope/rope_rigidbody.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {
namespace {

btRigidBody* BulletBody(Rigidbody* body) {
    return body && body->State().registered && body->State().inWorld ? body->State().body.get() : nullptr;
}

void AddToGroup(RopeEndCoupling& end, Rigidbody* body) {
    if (!BulletBody(body) || body->IsKinematic() || end.groupSize == static_cast<int>(end.group.size()))
        return;
    for (int i = 0; i < end.groupSize; ++i)
        if (end.group[i] == body) return;
    end.group[end.groupSize++] = body;
    end.groupMass += body->Mass();
    if (!end.pivot || body->Mass() > end.pivot->Mass()) end.pivot = body;
}

// The body and the bodies tied to it by a joint: the rope drags them as one.
void CollectGroup(RopeEndCoupling& end) {
    AddToGroup(end, end.body);
    btRigidBody* own = BulletBody(end.body);
    for (Joint* j : PhysicsWorld::Joints()) {
        const JointState& js = j->State();
        if (!js.constraint || !js.bodyB) continue;
        if (js.bodyA == own) AddToGroup(end, static_cast<Rigidbody*>(js.bodyB->getUserPointer()));
        if (js.bodyB == own) AddToGroup(end, static_cast<Rigidbody*>(js.bodyA->getUserPointer()));
    }
}

}  // namespace

Vector3 RopeCoupling::Anchor(const Transform& target, Vector3 localPoint, Rigidbody* body) {
    Vector3 world = target.TransformPoint(localPoint);
    btRigidBody* rb = BulletBody(body);
    if (!rb) return world;
    // Bullet already holds a kinematic body's target pose, which the transform gets only after the
    // step; the anchor rides on Bullet's pose through its offset in the body's frame.
    const Transform& bt = body->transform();
    Vector3 inBody = bt.Rotation().Inverse() * (world - bt.Position());
    return FromBt(rb->getWorldTransform() * (ToBt(inBody) - body->State().centerOfMass));
}

RopeEndCoupling RopeCoupling::Prepare(const Transform& target, Vector3 localPoint, float dt,
                                      Vector3 towards) {
    RopeEndCoupling end;
    end.body = target.GetComponentInParent<Rigidbody>();
    Vector3 anchor = Anchor(target, localPoint, end.body);
    end.motion.start = end.motion.predicted = anchor;
    btRigidBody* rb = BulletBody(end.body);
    auto* proxy = end.body ? end.body->GetComponent<RopeRigidbody>() : nullptr;
    bool pulled = rb && !end.body->IsKinematic() && !(proxy && proxy->IsKinematicForParticles());
    if (rb && !end.body->IsKinematic()) {
        // Where the anchor goes if nothing but gravity acts: x + (v + g dt) dt.
        btVector3 arm = ToBt(anchor) - rb->getCenterOfMassPosition();
        Vector3 v = FromBt(rb->getLinearVelocity() + rb->getAngularVelocity().cross(arm));
        Vector3 g = end.body->UseGravity() ? Physics::Gravity() : Vector3{};
        end.motion.predicted = anchor + (v + g * dt) * dt;
    }
    if (!pulled) return end;

    CollectGroup(end);
    if (end.groupMass <= 0 || !end.pivot) return end;
    btRigidBody* pivot = BulletBody(end.pivot);
    end.arm = anchor - FromBt(pivot->getCenterOfMassPosition());
    Vector3 n = (towards - anchor).Normalized();
    btVector3 rn = ToBt(end.arm).cross(ToBt(n));
    float turning = rn.dot(pivot->getInvInertiaTensorWorld() * rn);
    end.motion.inverseMass = 1 / end.groupMass + turning;
    return end;
}

void RopeCoupling::Apply(const RopeEndCoupling& end, Vector3 displacement, float dt) {
    if (end.motion.inverseMass <= 0 || dt <= 0 || displacement.SqrMagnitude() == 0) return;
    Vector3 impulse = displacement / (dt * end.motion.inverseMass);
    // Shared by mass, so that the group gains one velocity and its joints have nothing to fight.
    for (int i = 0; i < end.groupSize; ++i) {
        btRigidBody* rb = BulletBody(end.group[i]);
        rb->applyCentralImpulse(ToBt(impulse * (end.group[i]->Mass() / end.groupMass)));
        rb->activate();
    }
    BulletBody(end.pivot)->applyTorqueImpulse(ToBt(end.arm).cross(ToBt(impulse)));
}

}  // namespace Vantle::Engine
