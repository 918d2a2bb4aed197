#pragma once
// A chain of capsule links joined by hinges, such as a spider robot's leg. Shared by tests, benchmarks
// and content code.
#include <vector>

#include "engine/math/vector3.h"
#include "engine/physics/hinge_joint.h"

namespace Vantle::Engine {

class Rigidbody;
class Transform;

/// How a chain is built. Links grow from `start` along `direction`, each hinged about `axis`
/// (both in the parent's space).
struct HingedChainSettings {
    int links = 3;
    float linkLength = 0.5f;
    float radius = 0.05f;
    float massPerLink = 0.3f;
    Vector3 start{};
    Vector3 direction = Vector3::Right();
    Vector3 axis = Vector3::Forward();
    bool useLimits = true;
    JointLimits limits{-60, 60};
    int layer = 0;
};

/// The links from the base outwards, and the hinge of each (the first on `base`).
struct HingedChain {
    std::vector<Rigidbody*> links;
    std::vector<HingeJoint*> joints;
};

class HingedChainBuilder {
public:
    /// Builds the chain under `parent`; the first link is hinged to `base`, or to the world when null.
    static HingedChain Build(const HingedChainSettings& settings, Transform* parent = nullptr,
                             Rigidbody* base = nullptr);
};

}  // namespace Vantle::Engine
