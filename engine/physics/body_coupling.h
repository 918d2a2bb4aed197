#pragma once
// What a solver outside the physics module (the rope) may know of a rigid body's simulation and do
// to it: where Bullet holds it, how it moves and turns, impulses, and the bodies jointed to it. It
// never sees Bullet's types or the components' Bullet side.
#include <functional>

#include "engine/math/vector3.h"

namespace Vantle::Engine {

class Rigidbody;

class BodyCoupling {
public:
    /// Whether the body is in the simulation now (registered and in Bullet's world).
    static bool Simulated(const Rigidbody* body);
    /// The point that `world` (a point of the body's object now) is at in Bullet's pose of the body:
    /// for a kinematic body its target, which the transform gets only after the step.
    static Vector3 InSimulatedPose(const Rigidbody& body, Vector3 world);
    /// The centre of mass in world space.
    static Vector3 CenterOfMass(const Rigidbody& body);
    /// The velocity of the body's material at `point`.
    static Vector3 VelocityAt(const Rigidbody& body, Vector3 point);
    /// What turning adds to the inverse mass that a push along `direction` at `arm` from the centre
    /// of mass meets.
    static float TurningInverseMass(const Rigidbody& body, Vector3 arm, Vector3 direction);
    /// An impulse through the centre of mass; wakes the body.
    static void ApplyImpulse(Rigidbody& body, Vector3 impulse);
    /// The turning part of an impulse applied at `arm` from the centre of mass.
    static void ApplyTurningImpulse(Rigidbody& body, Vector3 arm, Vector3 impulse);
    /// Calls `visit` with every body that a built joint ties to `body`, in the joints' registration order.
    static void ForEachJointed(const Rigidbody& body, const std::function<void(Rigidbody&)>& visit);
};

}  // namespace Vantle::Engine
