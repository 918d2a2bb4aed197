#pragma once
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/delegate.h"
#include "engine/math/vector3.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/rope/rope_rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// The enemy's ragdoll. While animated, every bone body is kinematic and follows the animator; once
/// knocked over, tied or killed the body goes to physics, and a check twice a second raises `Die`
/// when the body was thrown too far, fell off its platform or left the camera's view.
class PhysicController final : public Engine::Component {
    VANTLE_COMPONENT(PhysicController)
public:
    /// Distance from where the ragdoll started beyond which it counts as lost.
    static constexpr float MaxDistance = 7;
    /// Seconds between two death checks.
    static constexpr float CheckInterval = 0.5f;
    /// On the first levels a ragdoll dies this long after it started.
    static constexpr float TutorialDeathTime = 3;
    /// The last level on which `TutorialDeathTime` applies.
    static constexpr int TutorialLastLevel = 2;

    static void Describe(Engine::TypeBuilder<PhysicController>& t);

    /// Settings (come with the template): the animator switched off while the ragdoll is active, the
    /// main body (the pelvis), and the root bone of the ragdoll hierarchy.
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Rigidbody> mainBody;
    Engine::Ref<Engine::Transform> root;

    /// Every rigid body under `root`, `root` included, parents before children. Public: the ice stun
    /// edits it.
    std::vector<Engine::Ref<Engine::Rigidbody>> RigidBodies;
    /// The rope proxy of each rigid body under `root`, in the same order; edited by the ice stun.
    std::vector<Engine::Ref<Engine::RopeRigidbody>> RopeRigidBodies;
    /// Every ragdoll joint under `root`.
    std::vector<Engine::Ref<Engine::CharacterJoint>> CharacterJoints;

    /// The ragdoll's main body, or null.
    Engine::Rigidbody* MainBody() const { return mainBody.Get(); }
    /// True while physics drives the body.
    bool IsActive() const { return isActive; }

    /// Subscribes to the death check's verdict.
    void AddDie(Engine::Handler<void> handler) { die += std::move(handler); }
    /// Unsubscribes from `Die`; nothing when absent.
    void RemoveDie(const Engine::Handler<void>& handler) { die -= handler; }

    /// Switches to ragdoll and starts the death check; nothing when already a ragdoll.
    void ActivatePhysic();
    /// Back to kinematic bones; stops the death check. The animator stays off.
    void DeactivatePhysic();
    /// The death blast: ragdoll, no joints, every bone but the main one thrown away from it.
    void Explosion();
    /// Destroys every ragdoll joint and forgets them.
    void RemoveJoints();
    /// Sets the mass of every rigid body to 1.
    void NormalizeMass();
    /// Collects the bodies, rope proxies and joints under `root` again (after the body was rebuilt).
    void CollectBodies();
    /// Which test of the death check raised `Die`: "Thrown" (too far from where it fell), "Fall"
    /// (below its platform), "OutOfView" or "TutorialTimer"; "Fall" before any did.
    const char* LossReason() const { return lossReason; }

protected:
    /// Collects the lists and evens out the masses.
    void Awake() override;

private:
    Engine::Sequence DeathCheck();
    /// The reason the ragdoll is lost (see `LossReason`), or null while it is not.
    const char* IsLost(float timer, Engine::Vector3 start) const;

    bool isActive = false;
    const char* lossReason = "Fall";
    Engine::SequenceHandle deathCheck;
    Engine::Delegate<void()> die;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
