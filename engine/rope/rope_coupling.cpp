#include "engine/rope/rope_coupling.h"

#include "engine/physics/body_coupling.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/rope/rope_rigidbody.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {
namespace {

Rigidbody* Simulated(Rigidbody* body) {
    return BodyCoupling::Simulated(body) ? body : nullptr;
}

void AddToGroup(RopeEndCoupling& end, Rigidbody* body) {
    if (!Simulated(body) || body->IsKinematic() || end.groupSize == static_cast<int>(end.group.size()))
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
    if (!Simulated(end.body)) return;
    BodyCoupling::ForEachJointed(*end.body, [&](Rigidbody& other) { AddToGroup(end, &other); });
}

}  // namespace

Vector3 RopeCoupling::Anchor(const Transform& target, Vector3 localPoint, Rigidbody* body) {
    Vector3 world = target.TransformPoint(localPoint);
    if (!Simulated(body)) return world;
    // Bullet already holds a kinematic body's target pose, which the transform gets only after the
    // step; the anchor rides on Bullet's pose through its offset in the body's frame.
    return BodyCoupling::InSimulatedPose(*body, world);
}

RopeEndCoupling RopeCoupling::Prepare(const Transform& target, Vector3 localPoint, float dt,
                                      Vector3 towards) {
    RopeEndCoupling end;
    end.body = target.GetComponentInParent<Rigidbody>();
    Vector3 anchor = Anchor(target, localPoint, end.body);
    end.motion.start = end.motion.predicted = anchor;
    Rigidbody* rb = Simulated(end.body);
    auto* proxy = end.body ? end.body->GetComponent<RopeRigidbody>() : nullptr;
    bool pulled = rb && !end.body->IsKinematic() && !(proxy && proxy->IsKinematicForParticles());
    if (rb && !end.body->IsKinematic()) {
        // Where the anchor goes if nothing but gravity acts: x + (v + g dt) dt.
        Vector3 v = BodyCoupling::VelocityAt(*rb, anchor);
        Vector3 g = end.body->UseGravity() ? Physics::Gravity() : Vector3{};
        end.motion.predicted = anchor + (v + g * dt) * dt;
    }
    if (!pulled) return end;

    CollectGroup(end);
    if (end.groupMass <= 0 || !end.pivot) return end;
    end.arm = anchor - BodyCoupling::CenterOfMass(*end.pivot);
    Vector3 n = (towards - anchor).Normalized();
    end.motion.inverseMass = 1 / end.groupMass + BodyCoupling::TurningInverseMass(*end.pivot, end.arm, n);
    return end;
}

void RopeCoupling::Apply(const RopeEndCoupling& end, Vector3 displacement, float dt) {
    if (end.motion.inverseMass <= 0 || dt <= 0 || displacement.SqrMagnitude() == 0) return;
    Vector3 impulse = displacement / (dt * end.motion.inverseMass);
    // Shared by mass, so that the group gains one velocity and its joints have nothing to fight.
    for (int i = 0; i < end.groupSize; ++i)
        BodyCoupling::ApplyImpulse(*end.group[i], impulse * (end.group[i]->Mass() / end.groupMass));
    BodyCoupling::ApplyTurningImpulse(*end.pivot, end.arm, impulse);
}

}  // namespace Vantle::Engine
