#pragma once
#include "engine/scene/component.h"

namespace Vantle::Engine {

/// The rope's view of the rigid body on the same object. With `IsKinematicForParticles` set the rope
/// follows the body and never moves it (its end has an inverse mass of zero); otherwise the rope pulls
/// the body. A body without this component is pulled.
class RopeRigidbody final : public Component {
    VANTLE_COMPONENT(RopeRigidbody)
public:
    /// The fields content may set.
    static void Describe(TypeBuilder<RopeRigidbody>& t);
    bool IsKinematicForParticles() const { return isKinematicForParticles; }
    void SetIsKinematicForParticles(bool value) { isKinematicForParticles = value; }

private:
    bool isKinematicForParticles = false;
};

}  // namespace Vantle::Engine
