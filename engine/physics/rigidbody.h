#pragma once
#include <memory>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collision_detection_mode.h"
#include "engine/physics/fresh.h"
#include "engine/scene/component.h"

namespace Vantle::Engine {

struct BodyState;

/// Puts its object under physics. The colliders on the object and on descendants without a rigid body
/// of their own form its shape; its pose is the object's transform, read before each step (moved
/// transforms teleport the body) and written back after it for a simulated body.
class Rigidbody final : public Component {
    VANTLE_COMPONENT(Rigidbody)
public:
    /// The fields content may set.
    static void Describe(TypeBuilder<Rigidbody>& t);
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    /// Mass in kg (default 1); values at or below zero are taken as a tiny mass.
    float Mass() const { return mass; }
    void SetMass(float value);
    /// Linear drag: each step the velocity is scaled by 1 - drag x step (default 0).
    float Drag() const { return drag; }
    void SetDrag(float value);
    /// Angular drag, as `Drag` for the angular velocity (default 0.05).
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    /// Whether gravity pulls on the body (default true).
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    /// A kinematic body is moved by its transform and `MovePosition`/`MoveRotation` only; it pushes
    /// simulated bodies and is not pushed back. Can be switched at any time; switching either way
    /// leaves the body at rest where it is.
    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value);
    CollisionDetectionMode CollisionDetection() const { return collisionDetection; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    /// Below this speed (units/s, and radians/s for turning) the body may fall asleep; 0 keeps it awake.
    float SleepThreshold() const { return sleepThreshold; }
    void SetSleepThreshold(float value);

    /// Linear velocity of the centre of mass, units/s. Ignored on a kinematic body.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 value);
    /// Angular velocity, radians/s about the world axes.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 value);

    /// The body's pose (its object's world pose).
    Vector3 Position() const;
    Quaternion Rotation() const;
    /// The centre of mass in world space.
    Vector3 WorldCenterOfMass() const;
    /// Moves the body to `position` during the next step (a kinematic body sweeps there, pushing what
    /// it meets; a simulated one is placed there).
    void MovePosition(Vector3 position);
    /// Turns the body to `rotation` during the next step, as `MovePosition`.
    void MoveRotation(Quaternion rotation);

    /// Adds a force at the centre of mass for the next step.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// Adds a torque (world axes) for the next step.
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes the body away from `position` with a force that falls off linearly to zero at `radius`;
    /// `upwardsModifier` lifts the apparent centre of the blast below the body.
    void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    /// Puts the body to sleep until something touches it or `WakeUp` is called.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    float sleepThreshold = 0.005f;
    CollisionDetectionMode collisionDetection = CollisionDetectionMode::Discrete;
    Fresh<std::unique_ptr<BodyState>> state;

    // The Bullet side, for the engine's physics code alone (through `PhysicsAccess`).
    friend class PhysicsAccess;
    BodyState& State() const { return *state.value; }
};

}  // namespace Vantle::Engine
