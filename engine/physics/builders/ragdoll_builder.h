#pragma once
// A humanoid ragdoll of capsules on bones, shared by tests, benchmarks and content code (the habit of
// Box2D's shared human): pelvis, spine, head, upper and lower arms and legs, each a rigid body with a
// character joint to its parent bone.
#include <string>
#include <vector>

#include "engine/math/vector3.h"

namespace Vantle::Engine {

class CharacterJoint;
class GameObject;
class Rigidbody;
class Transform;

/// How a ragdoll is built. The figure stands upright facing +z with its feet at `position`.
struct RagdollSettings {
    std::string name = "Ragdoll";
    Vector3 position{};
    /// Shared equally by the 11 bodies.
    float totalMass = 11;
    int layer = 0;
    bool kinematic = false;
    /// Linear and angular drag of every body.
    float drag = 0.1f;
    float angularDrag = 0.5f;
};

/// What was built: the root object (no body of its own) and the bodies in hierarchy order.
struct Ragdoll {
    GameObject* root = nullptr;
    /// Pelvis first, then depth first, parents before children.
    std::vector<Rigidbody*> bodies;
    std::vector<CharacterJoint*> joints;
    Rigidbody* Pelvis() const { return bodies.front(); }
};

class RagdollBuilder {
public:
    /// Number of bodies of every ragdoll.
    static constexpr int BodyCount = 11;
    /// Builds a ragdoll under `parent` (or at the root of the active scene).
    static Ragdoll Build(const RagdollSettings& settings, Transform* parent = nullptr);
};

}  // namespace Vantle::Engine
