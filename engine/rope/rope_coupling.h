#pragma once
// How a rope end meets its rigid body: where the anchor is and is predicted to be after the step, how
// heavy it is along the rope (the body together with the bodies jointed to it, rotation included), and
// the impulse that makes the body follow the rope's correction. Impulses only: the rope never sets a
// body's pose.
#include <array>

#include "engine/math/vector3.h"
#include "engine/rope/rope_solver.h"

namespace Vantle::Engine {

class Rigidbody;
class Transform;

/// One end of a rope during one step.
struct RopeEndCoupling {
    /// The rigid body the anchor moves with, or null for a fixed point.
    Rigidbody* body = nullptr;
    RopeEndMotion motion;
    /// The bodies that share the end's load (the body and those jointed to it) and their total mass.
    std::array<Rigidbody*, 8> group{};
    int groupSize = 0;
    float groupMass = 0;
    /// The group's heaviest body, which takes the turning part of the impulse, and the anchor
    /// relative to its centre of mass.
    Rigidbody* pivot = nullptr;
    Vector3 arm{};
};

class RopeCoupling {
public:
    /// The anchor at `localPoint` of `target`, now (for a kinematic body: at its target pose).
    static Vector3 Anchor(const Transform& target, Vector3 localPoint, Rigidbody* body);
    /// Prepares one end for a step of `dt`; `towards` is the other end, for the direction of the pull.
    static RopeEndCoupling Prepare(const Transform& target, Vector3 localPoint, float dt, Vector3 towards);
    /// Gives the end's bodies the velocity change that moves the anchor by `displacement` over `dt`.
    static void Apply(const RopeEndCoupling& end, Vector3 displacement, float dt);
};

}  // namespace Vantle::Engine
