/*
 * Turns a joint's two frames and its angle settings into a Bullet hinge constraint. The setters
 * store a value and report it through SettingsChanged; limits reach Bullet when CreateConstraint
 * next runs. Settings are in degrees and Bullet works in radians, so values are converted on the
 * way in and out.
 */
#include "engine/physics/hinge_joint.h"
#include "engine/reflection/type_builder.h"

#include <btBulletDynamicsCommon.h>

#include <numbers>

#include "engine/physics/physics_state.h"

namespace Vantle::Engine {
namespace {
constexpr float HingeDegToRad = std::numbers::pi_v<float> / 180;

// Bullet's hinge turns about the frame's z axis; the joint frame has the axis on x.
btTransform AxisOnZ(const btTransform& frame) {
    // The columns are the new axes in the old frame: x takes old y, y old z and z old x. This
    // cyclic swap keeps the frame right-handed.
    btMatrix3x3 xToZ(0, 0, 1, 1, 0, 0, 0, 1, 0);
    return btTransform(frame.getBasis() * xToZ, frame.getOrigin());
}
}  // namespace

void HingeJoint::SetUseLimits(bool value) {
    useLimits = value;
    SettingsChanged();
}
void HingeJoint::SetLimits(JointLimits value) {
    limits = value;
    SettingsChanged();
}

float HingeJoint::Angle() const {
    auto* hinge = static_cast<btHingeConstraint*>(State().constraint.get());
    return hinge ? hinge->getHingeAngle() / HingeDegToRad : 0;
}

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& a, btRigidBody* b,
                                                                const btTransform& frameA,
                                                                const btTransform& frameB) const {
    // Without b the hinge is tied to the world and frameB goes unused.
    std::unique_ptr<btHingeConstraint> hinge =
        b ? std::make_unique<btHingeConstraint>(a, *b, AxisOnZ(frameA), AxisOnZ(frameB))
          : std::make_unique<btHingeConstraint>(a, AxisOnZ(frameA));
    // With min and max both at their default 0 the range has no width, which holds the hinge at
    // its build pose.
    if (useLimits) hinge->setLimit(limits.min * HingeDegToRad, limits.max * HingeDegToRad);
    return hinge;
}

}  // namespace Vantle::Engine

namespace Vantle::Engine {

void JointLimits::Describe(TypeBuilder<JointLimits>& t) {
    t.Field("min", &JointLimits::min).Field("max", &JointLimits::max);
}

void HingeJoint::Describe(TypeBuilder<HingeJoint>& t) {
    t.Base<Joint>().Field("useLimits", &HingeJoint::useLimits).Field("limits", &HingeJoint::limits);
}

}  // namespace Vantle::Engine
