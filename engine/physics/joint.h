#pragma once
#include <memory>

#include "engine/math/vector3.h"
#include "engine/physics/fresh.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace Vantle::Engine {

struct JointState;

/// Base of the joints. A joint ties the `Rigidbody` on its own object to `ConnectedBody` (or to a fixed
/// point in the world when there is none) at `Anchor`. It can be added and destroyed at any time;
/// without a rigid body on its object it does nothing. The connected bodies do not collide.
class Joint : public Component {
public:
    /// The fields content may set.
    static void Describe(TypeBuilder<Joint>& t);
    Joint();
    Joint(const Joint& other);
    ~Joint() override;

    /// The other body, or null for a fixed point in the world.
    Rigidbody* ConnectedBody() const { return connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    /// The joint's point in the own object's local space (default the origin). Its place on the
    /// connected body is taken when the joint is first built.
    Vector3 Anchor() const { return anchor; }
    void SetAnchor(Vector3 value);
    /// The main axis in the own object's local space (default +x).
    Vector3 Axis() const { return axis; }
    void SetAxis(Vector3 value);
    /// Whether the two bodies still collide with each other (default false).
    bool EnableCollision() const { return enableCollision; }
    void SetEnableCollision(bool value);

    /// Engine physics only: a constraint between `a` and `b` (null: the world) whose frames, in each
    /// body's centre-of-mass space, have x along `Axis` and y along the secondary axis.
    virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody* b,
                                                                const btTransform& frameA,
                                                                const btTransform& frameB) const = 0;
    /// The frame's y axis in the own object's local space; any perpendicular of `Axis` by default.
    virtual Vector3 SecondaryAxis() const;

protected:
    // The Bullet side, for the engine's physics code alone (through `PhysicsAccess`) and the joints.
    friend class PhysicsAccess;
    JointState& State() const { return *state.value; }

    void OnEnable() override;
    void OnDisable() override;
    /// Subclasses call it when a setting of the constraint changed.
    void SettingsChanged();

private:
    Ref<Rigidbody> connectedBody;
    Vector3 anchor{};
    Vector3 axis = Vector3::Right();
    bool enableCollision = false;
    Fresh<std::unique_ptr<JointState>> state;
};

}  // namespace Vantle::Engine
