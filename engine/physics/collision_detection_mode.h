#pragma once

namespace Vantle::Engine {

/// How a rigid body is kept from passing through thin things at speed. Bullet offers one continuous
/// method, a swept sphere: Discrete, Continuous and ContinuousDynamic use it while the body is
/// simulated; ContinuousSpeculative also keeps it while the body is kinematic.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

template <typename E>
class EnumBuilder;
/// The mode names as content writes them.
void Describe(EnumBuilder<CollisionDetectionMode>& e);

/// How `Rigidbody::AddForce` applies its vector.
enum class ForceMode {
    Force,           // newtons, over the next step
    Acceleration,    // units/s², over the next step, whatever the mass
    Impulse,         // an instant change of momentum
    VelocityChange,  // an instant change of velocity, whatever the mass
};

}  // namespace Vantle::Engine
