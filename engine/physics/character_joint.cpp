/*
 * Maps twist and swing limits, held in degrees, onto Bullet's cone twist constraint. The setters
 * store a value and report the change through SettingsChanged; the limits are read when
 * CreateConstraint runs, which converts them to radians. The joint frames arrive ready made from
 * the caller.
 */
#include "engine/physics/character_joint.h"
#include "engine/reflection/type_builder.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vantle::Engine {
namespace {
// Bullet's angles are in radians: 90 degrees becomes about 1.571.
constexpr float DegToRad = std::numbers::pi_v<float> / 180;
}

// This axis is also what SecondaryAxis returns.
void CharacterJoint::SetSwingAxis(Vector3 value) {
    swingAxis = value;
    SettingsChanged();
}
void CharacterJoint::SetLowTwistLimit(float degrees) {
    lowTwistLimit = degrees;
    SettingsChanged();
}
void CharacterJoint::SetHighTwistLimit(float degrees) {
    highTwistLimit = degrees;
    SettingsChanged();
}
void CharacterJoint::SetSwing1Limit(float degrees) {
    swing1Limit = degrees;
    SettingsChanged();
}
void CharacterJoint::SetSwing2Limit(float degrees) {
    swing2Limit = degrees;
    SettingsChanged();
}

std::unique_ptr<btTypedConstraint> CharacterJoint::CreateConstraint(btRigidBody& a, btRigidBody* b,
                                                                    const btTransform& frameA,
                                                                    const btTransform& frameB) const {
    // Without a second body the one-body constructor ties `a` to the world, and `frameB` goes
    // unused.
    auto cone = b ? std::make_unique<btConeTwistConstraint>(a, *b, frameA, frameB)
                  : std::make_unique<btConeTwistConstraint>(a, frameA);
    // Magnitudes are compared, so the sign and order of the two limits do not matter: the defaults
    // -20 and 70 give 70 each way.
    float twist = std::max(std::fabs(lowTwistLimit), std::fabs(highTwistLimit));
    // Bullet's first swing span turns about the frame's z axis, the second about y (the swing axis).
    cone->setLimit(swing2Limit * DegToRad, swing1Limit * DegToRad, twist * DegToRad);
    return cone;
}

}  // namespace Vantle::Engine

namespace Vantle::Engine {

void CharacterJoint::Describe(TypeBuilder<CharacterJoint>& t) {
    t.Base<Joint>()
        .Field("swingAxis", &CharacterJoint::swingAxis)
        .Field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
        .Field("highTwistLimit", &CharacterJoint::highTwistLimit)
        .Field("swing1Limit", &CharacterJoint::swing1Limit)
        .Field("swing2Limit", &CharacterJoint::swing2Limit);
}

}  // namespace Vantle::Engine
