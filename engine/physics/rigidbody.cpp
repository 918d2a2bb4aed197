/*
 * Holds a body's settings and turns them, along with velocities, forces and sleep requests, into
 * calls on its Bullet body. Calls that touch live motion run PhysicsWorld::Refresh first, so that
 * pending rebuilds are done, and then cope with a body that has not been built. Those that change
 * motion do nothing on a kinematic body. Most setters apply straight to a body in the world, while
 * mass and kinematic changes go through MarkDirty. MovePosition and MoveRotation just store a
 * target in BodyState for the step.
 */
#include "engine/physics/rigidbody.h"
#include "engine/reflection/enum_builder.h"
#include "engine/reflection/type_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {
namespace {

// Bullet scales velocity by (1 - damping)^dt; this gives the same factor per step as 1 - drag x step.
btScalar BulletDamping(float drag) {
    // With drag 1 a step keeps 0.98 of the velocity; 0.98^50 is about 0.364, so the damping is
    // about 0.636, and Bullet's 0.364^0.02 gives 0.98 again.
    float dt = 0.02f;
    float perStep = 1 - drag * dt;
    // A drag of 50 or more would stop the body within one step; returning full damping also keeps
    // pow away from a negative base.
    if (perStep <= 0) return 1;
    return std::clamp(1 - std::pow(perStep, 1 / dt), 0.0f, 1.0f);
}

// The smallest half extent of the body's shape, for the swept sphere of continuous detection.
btScalar SmallestHalfExtent(const btCollisionShape& shape) {
    // A box of 2 x 1 x 4 has half extents 1, 0.5 and 2, so the result is 0.5.
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 half = (hi - lo) * 0.5f;
    return std::max(std::min({half.x(), half.y(), half.z()}), btScalar(0));
}

}  // namespace

void ApplyBodySettings(Rigidbody& body) {
    BodyState& s = PhysicsAccess::Of(body);
    btRigidBody& rb = *s.body;
    // Both motion flags are cleared from a copy taken before setMassProps, which marks a body of
    // zero mass as static. Writing the flags after it leaves a kinematic body kinematic and not
    // static.
    int flags = rb.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (body.IsKinematic()) {
        rb.setMassProps(0, btVector3(0, 0, 0));
        rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.setActivationState(DISABLE_DEACTIVATION);
    } else {
        // Bullet reads zero mass as immovable, so a simulated body gets a tiny mass at least.
        rb.setMassProps(std::max(body.Mass(), 1e-4f), s.localInertia);
        rb.setCollisionFlags(flags);
        // Forced, because setActivationState does not leave DISABLE_DEACTIVATION, the state a body
        // has after being kinematic or having a zero threshold.
        rb.forceActivationState(body.SleepThreshold() > 0 ? ACTIVE_TAG : DISABLE_DEACTIVATION);
        rb.activate(true);
        // The threshold is a kinetic energy per kg; Bullet wants speeds.
        btScalar speed = std::sqrt(2 * body.SleepThreshold());
        // The default 0.005 gives sqrt(0.01) = 0.1, used for both units/s and radians/s.
        rb.setSleepingThresholds(speed, speed);
    }
    rb.updateInertiaTensor();
    rb.setDamping(BulletDamping(body.Drag()), BulletDamping(body.AngularDrag()));
    // Without the flag, Bullet would give the body the world's gravity again when it is added. The
    // gravity set below is stored as a force, so it has to come after the mass.
    rb.setFlags(body.UseGravity() ? rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                  : rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb.setGravity(body.UseGravity() ? ToBt(Physics::Gravity()) : btVector3(0, 0, 0));
    // Simulated bodies are swept in every detection mode, kinematic ones in ContinuousSpeculative
    // alone.
    bool ccd =
        !body.IsKinematic() || body.CollisionDetection() == CollisionDetectionMode::ContinuousSpeculative;
    btScalar half = SmallestHalfExtent(*rb.getCollisionShape());
    // Zero turns sweeping off. With a half extent of 0.5, a move of more than 0.5 in one step is
    // swept with a sphere of radius 0.4, which fits inside the shape.
    rb.setCcdMotionThreshold(ccd && half > 0 ? half : 0);
    rb.setCcdSweptSphereRadius(ccd ? half * 0.8f : 0);
}

Rigidbody::Rigidbody() {
    state.value = std::make_unique<BodyState>();
}
// Copies the settings but not the Bullet side: the copy gets its own empty BodyState and is
// unregistered until it is enabled.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      sleepThreshold(other.sleepThreshold),
      collisionDetection(other.collisionDetection) {
    state.value = std::make_unique<BodyState>();
}
Rigidbody::~Rigidbody() {
    // Does nothing if OnDisable has already unregistered the body. The BodyState it needs is still
    // alive, since members are destroyed after this.
    PhysicsWorld::Unregister(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Register(*this);
}
void Rigidbody::OnDisable() {
    PhysicsWorld::Unregister(*this);
}

// Settings that do not change the shape go straight to a built body.
#define VANTLE_APPLY_SETTINGS() \
    if (state.value->body && state.value->inWorld) ApplyBodySettings(*this)

void Rigidbody::SetMass(float value) {
    mass = value;
    // The compound's inertia scales with the mass.
    PhysicsWorld::MarkDirty(*this);
}
// On a simulated body in the world this also wakes it, because ApplyBodySettings forces it active;
// the other setters that apply settings do the same.
void Rigidbody::SetDrag(float value) {
    drag = value;
    VANTLE_APPLY_SETTINGS();
}
void Rigidbody::SetAngularDrag(float value) {
    angularDrag = value;
    VANTLE_APPLY_SETTINGS();
}
void Rigidbody::SetUseGravity(bool value) {
    useGravity = value;
    VANTLE_APPLY_SETTINGS();
}
void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    collisionDetection = mode;
    VANTLE_APPLY_SETTINGS();
}
void Rigidbody::SetSleepThreshold(float value) {
    // A negative value would reach a square root in ApplyBodySettings; zero keeps the body awake.
    sleepThreshold = std::max(value, 0.0f);
    VANTLE_APPLY_SETTINGS();
}
#undef VANTLE_APPLY_SETTINGS

void Rigidbody::SetIsKinematic(bool value) {
    // Setting the same value again must not cost the body its velocity or cause a rebuild.
    if (isKinematic == value) return;
    isKinematic = value;
    BodyState& s = *state.value;
    if (!s.body) return;
    // The body stays where it is, at rest, and comes back into the world with its new motion type.
    s.body->setLinearVelocity(btVector3(0, 0, 0));
    s.body->setAngularVelocity(btVector3(0, 0, 0));
    PhysicsWorld::MarkDirty(*this);
}

Vector3 Rigidbody::Velocity() const {
    PhysicsWorld::Refresh();
    return state.value->body ? FromBt(state.value->body->getLinearVelocity()) : Vector3{};
}
void Rigidbody::SetVelocity(Vector3 value) {
    PhysicsWorld::Refresh();
    // Without a Bullet body the value is dropped, not kept for later.
    if (!state.value->body || isKinematic) return;
    state.value->body->setLinearVelocity(ToBt(value));
    // Bullet does not move a sleeping body, so a new velocity has to wake it.
    state.value->body->activate();
}
Vector3 Rigidbody::AngularVelocity() const {
    PhysicsWorld::Refresh();
    return state.value->body ? FromBt(state.value->body->getAngularVelocity()) : Vector3{};
}
void Rigidbody::SetAngularVelocity(Vector3 value) {
    PhysicsWorld::Refresh();
    if (!state.value->body || isKinematic) return;
    state.value->body->setAngularVelocity(ToBt(value));
    state.value->body->activate();
}

Vector3 Rigidbody::Position() const {
    return transform().Position();
}
Quaternion Rigidbody::Rotation() const {
    return transform().Rotation();
}
Vector3 Rigidbody::WorldCenterOfMass() const {
    PhysicsWorld::Refresh();
    // The offset is unscaled, so rotation and position are enough: at (1, 5, 0), turned 180
    // degrees about z, an offset of (0, 2, 0) gives (1, 3, 0).
    return transform().Position() + transform().Rotation() * FromBt(state.value->centerOfMass);
}

// The last call before the step wins, and unregistering the body forgets the target.
void Rigidbody::MovePosition(Vector3 position) {
    state.value->hasMovePosition = true;
    state.value->movePosition = position;
}
void Rigidbody::MoveRotation(Quaternion rotation) {
    state.value->hasMoveRotation = true;
    state.value->moveRotation = rotation.Normalized();
}

// For a mass of 2, a step of 0.02 and a value of 10, the speed changes by 0.1 with Force, 0.2 with
// Acceleration, 5 with Impulse and 10 with VelocityChange.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    PhysicsWorld::Refresh();
    btRigidBody* rb = state.value->body.get();
    if (!rb || isKinematic) return;
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            rb->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Uses the same lower limit as ApplyBodySettings, so that the mass cancels out.
            rb->applyCentralForce(f * std::max(mass, 1e-4f));
            break;
        case ForceMode::Impulse:
            rb->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            rb->setLinearVelocity(rb->getLinearVelocity() + f);
            break;
    }
    rb->activate();
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    PhysicsWorld::Refresh();
    btRigidBody* rb = state.value->body.get();
    if (!rb || isKinematic) return;
    btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            rb->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Inverting the world inverse inertia gives the inertia itself, so the torque produces
            // t as angular acceleration whatever the body's shape.
            rb->applyTorque(rb->getInvInertiaTensorWorld().inverse() * t);
            break;
        case ForceMode::Impulse:
            rb->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            rb->setAngularVelocity(rb->getAngularVelocity() + t);
            break;
    }
    rb->activate();
}

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    Vector3 center = WorldCenterOfMass();
    Vector3 origin = position - Vector3::Up() * upwardsModifier;
    Vector3 away = center - origin;
    float distance = away.Magnitude();
    // A radius of zero or less means no limit and no falloff.
    if (radius > 0 && distance > radius) return;
    // A force of 100 with radius 10 at distance 4 is scaled by 0.6 to 60.
    float falloff = radius > 0 ? 1 - distance / radius : 1;
    // A centre on the origin has no direction, so it is pushed up instead of dividing by zero.
    Vector3 direction = distance > 1e-5f ? away / distance : Vector3::Up();
    AddForce(direction * (force * falloff), mode);
}

void Rigidbody::Sleep() {
    PhysicsWorld::Refresh();
    btRigidBody* rb = state.value->body.get();
    if (!rb || isKinematic) return;
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    // Forced, so that a body with a zero sleep threshold can be put to sleep as well.
    rb->forceActivationState(ISLAND_SLEEPING);
}
void Rigidbody::WakeUp() {
    PhysicsWorld::Refresh();
    btRigidBody* rb = state.value->body.get();
    if (!rb || isKinematic) return;
    // Restores the state that ApplyBodySettings would choose, which Sleep has overwritten.
    rb->forceActivationState(sleepThreshold > 0 ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    rb->activate(true);
}
bool Rigidbody::IsSleeping() const {
    PhysicsWorld::Refresh();
    const btRigidBody* rb = state.value->body.get();
    // A body that is merely about to fall asleep still counts as awake, as does one without a
    // Bullet body.
    return rb && rb->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace Vantle::Engine

namespace Vantle::Engine {

void Describe(EnumBuilder<CollisionDetectionMode>& e) {
    e.Value("Discrete", CollisionDetectionMode::Discrete)
        .Value("Continuous", CollisionDetectionMode::Continuous)
        .Value("ContinuousDynamic", CollisionDetectionMode::ContinuousDynamic)
        .Value("ContinuousSpeculative", CollisionDetectionMode::ContinuousSpeculative);
}

// Content names the last field collisionDetectionMode, although the member is collisionDetection.
void Rigidbody::Describe(TypeBuilder<Rigidbody>& t) {
    t.Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("sleepThreshold", &Rigidbody::sleepThreshold)
        .Field("collisionDetectionMode", &Rigidbody::collisionDetection);
}

}  // namespace Vantle::Engine
