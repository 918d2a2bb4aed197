#include "engine/rope/rope.h"
#include "engine/reflection/enum_builder.h"
#include "engine/reflection/type_builder.h"
#include "engine/rope/rope_rigidbody.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/rope/rope_coupling.h"
#include "engine/rope/rope_world.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {

void Rope::OnEnable() {
    RopeWorld::Register(*this);
}
void Rope::OnDisable() {
    RopeWorld::Unregister(*this);
}

void Rope::SetEnds(Transform* a, Vector3 localA, Transform* b, Vector3 localB) {
    ends[0] = {a, localA};
    ends[1] = {b, localB};
    runtime.value.workingLength = -1;
}

void Rope::SetRestLength(float value) {
    restLength = std::max(value, 0.0f);
}

float Rope::EndDistance() const {
    if (!Tied()) return 0;
    return Vector3::Distance(ends[0].target->TransformPoint(ends[0].localPoint),
                             ends[1].target->TransformPoint(ends[1].localPoint));
}

void Rope::BeforeSimulate(float dt) {
    if (!Tied()) return;
    Runtime& r = runtime.value;
    const Transform& ta = *ends[0].target;
    const Transform& tb = *ends[1].target;
    Vector3 a = ta.TransformPoint(ends[0].localPoint);
    Vector3 b = tb.TransformPoint(ends[1].localPoint);
    RopeEndCoupling ca = RopeCoupling::Prepare(ta, ends[0].localPoint, dt, b);
    RopeEndCoupling cb = RopeCoupling::Prepare(tb, ends[1].localPoint, dt, a);
    float distance = Vector3::Distance(ca.motion.start, cb.motion.start);
    if (r.workingLength < 0 || r.solver.Empty()) {
        r.solver.Reset(settings.solver, ca.motion.start, cb.motion.start);
        r.workingLength = std::max(restLength, distance);
    }
    // With both ends held (kinematic, or kinematic for the particles) the rope cannot pull: it pays
    // out, so that it does not shorten meanwhile towards a length the ends never reached and then
    // snap them together in one step once an end is let go.
    if (ca.motion.inverseMass <= 0 && cb.motion.inverseMass <= 0)
        r.workingLength = std::max(restLength, distance);

    // Shortening starts from where the ends are, not from an old length they never reached; its speed
    // is capped, or a length dropped from 15 to 1 would throw the bodies at hundreds of units/s.
    float from = r.workingLength;
    float to = restLength;
    if (restLength < r.workingLength) {
        from = std::min(r.workingLength, std::max(distance, restLength));
        to = std::max(restLength, from - settings.shortenSpeed * dt);
    }
    r.workingLength = to;
    auto moved = r.solver.Step(dt, {ca.motion, cb.motion}, from, to, Physics::Gravity());
    RopeCoupling::Apply(ca, moved[0], dt);
    RopeCoupling::Apply(cb, moved[1], dt);
}

void Rope::AfterSimulate() {
    if (!Tied() || runtime.value.solver.Empty()) return;
    runtime.value.solver.PinEnds(ends[0].target->TransformPoint(ends[0].localPoint),
                                 ends[1].target->TransformPoint(ends[1].localPoint));
}

}  // namespace Vantle::Engine

namespace Vantle::Engine {

void Describe(EnumBuilder<RopeStyle>& e) {
    e.Value("Plain", RopeStyle::Plain).Value("Frost", RopeStyle::Frost).Value("Dart", RopeStyle::Dart);
}

void Rope::Describe(TypeBuilder<Rope>& t) {
    t.Field("restLength", &Rope::restLength).Field("style", &Rope::style);
}

void RopeRigidbody::Describe(TypeBuilder<RopeRigidbody>& t) {
    t.Field("isKinematicForParticles", &RopeRigidbody::isKinematicForParticles);
}

}  // namespace Vantle::Engine
