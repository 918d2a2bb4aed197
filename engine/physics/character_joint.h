#pragma once
#include "engine/physics/joint.h"

namespace Vantle::Engine {

/// A ragdoll joint (Bullet's cone twist): twist about `Axis`, swing inside a cone. Bullet's twist limit
/// is symmetric, so the larger of the two twist limits is used both ways.
class CharacterJoint final : public Joint {
    VANTLE_COMPONENT(CharacterJoint)
public:
    /// The fields content may set.
    static void Describe(TypeBuilder<CharacterJoint>& t);
    /// The axis of the first swing limit, in the own object's local space (default +y).
    Vector3 SwingAxis() const { return swingAxis; }
    void SetSwingAxis(Vector3 value);
    /// Twist limits in degrees about `Axis` (defaults -20 and 70).
    float LowTwistLimit() const { return lowTwistLimit; }
    void SetLowTwistLimit(float degrees);
    float HighTwistLimit() const { return highTwistLimit; }
    void SetHighTwistLimit(float degrees);
    /// Swing limit about `SwingAxis`, and about the axis across both, in degrees (default 40 each).
    float Swing1Limit() const { return swing1Limit; }
    void SetSwing1Limit(float degrees);
    float Swing2Limit() const { return swing2Limit; }
    void SetSwing2Limit(float degrees);

    Vector3 SecondaryAxis() const override { return swingAxis; }
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody* b,
                                                        const btTransform& frameA,
                                                        const btTransform& frameB) const override;

private:
    Vector3 swingAxis = Vector3::Up();
    float lowTwistLimit = -20;
    float highTwistLimit = 70;
    float swing1Limit = 40;
    float swing2Limit = 40;
};

}  // namespace Vantle::Engine
