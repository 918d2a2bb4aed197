#pragma once
#include "engine/physics/joint.h"

namespace Vantle::Engine {

/// Angle limits of a hinge, in degrees from the pose at which the joint was built.
struct JointLimits {
    float min = 0;
    float max = 0;

    static void Describe(TypeBuilder<JointLimits>& t);
};

/// A hinge: the bodies turn about `Axis` through `Anchor` only.
class HingeJoint final : public Joint {
    VANTLE_COMPONENT(HingeJoint)
public:
    /// The fields content may set.
    static void Describe(TypeBuilder<HingeJoint>& t);
    /// Whether `Limits` apply (default false: free turning).
    bool UseLimits() const { return useLimits; }
    void SetUseLimits(bool value);
    JointLimits Limits() const { return limits; }
    void SetLimits(JointLimits value);
    /// The current angle in degrees (0 when the joint is not built).
    float Angle() const;

    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody* b,
                                                        const btTransform& frameA,
                                                        const btTransform& frameB) const override;

private:
    bool useLimits = false;
    JointLimits limits{};
};

}  // namespace Vantle::Engine
