#include "game/enemies/physic_controller.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/random.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflection/type_builder.h"
#include "engine/rope/rope_rigidbody.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "game/session/game_data_manager.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

using Engine::CollisionDetectionMode;
using Engine::Rigidbody;
using Engine::Vector3;

void PhysicController::Describe(Engine::TypeBuilder<PhysicController>& t) {
    t.Field("animator", &PhysicController::animator)
        .Field("mainBody", &PhysicController::mainBody)
        .Field("root", &PhysicController::root);
}

void PhysicController::Awake() {
    // The masses are set through the collected list, so collecting comes first. Collecting again
    // later doesn't reset them; new bodies keep their own mass until NormalizeMass is called.
    CollectBodies();
    NormalizeMass();
}

void PhysicController::CollectBodies() {
    RigidBodies.clear();
    RopeRigidBodies.clear();
    CharacterJoints.clear();
    if (!root) return;
    // Inactive bones count too: a ragdoll is one body whatever parts are shown.
    Engine::GameObject& rootObject = root->gameObject();
    for (Rigidbody* body : rootObject.GetComponentsInChildren<Rigidbody>(true))
        RigidBodies.emplace_back(body);
    for (auto* proxy : rootObject.GetComponentsInChildren<Engine::RopeRigidbody>(true))
        RopeRigidBodies.emplace_back(proxy);
    if (RigidBodies.size() != RopeRigidBodies.size()) Base::Log::Error("Rigidbodied count fail");
    for (auto* joint : rootObject.GetComponentsInChildren<Engine::CharacterJoint>(true))
        CharacterJoints.emplace_back(joint);
}

void PhysicController::NormalizeMass() {
    for (const auto& body : RigidBodies)
        if (body) body->SetMass(1);
}

void PhysicController::ActivatePhysic() {
    // A running death check keeps the point it measures from.
    if (isActive) return;
    isActive = true;
    if (animator) animator->SetEnabled(false);
    for (const auto& body : RigidBodies) {
        if (!body) continue;
        body->SetIsKinematic(false);
        body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
        body->SetVelocity(Vector3::Zero());
        body->SetAngularVelocity(Vector3::Zero());
    }
    // A hidden enemy (one on a platform not shown yet that a revive killed) cannot fall or leave
    // the view: there is nothing to check until it is shown, and it is dead by then.
    if (gameObject().ActiveInHierarchy()) deathCheck = StartSequence(DeathCheck());
}

void PhysicController::DeactivatePhysic() {
    isActive = false;
    for (const auto& body : RigidBodies) {
        if (!body) continue;
        // A kinematic body refuses continuous-dynamic detection, so the mode changes first.
        body->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousSpeculative);
        body->SetIsKinematic(true);
    }
    StopSequence(deathCheck);
    deathCheck = {};
}

void PhysicController::Explosion() {
    // On a body that is already a ragdoll this changes nothing, so the blast below adds to the
    // speed the bones already have.
    ActivatePhysic();
    // The joints go first so that the bones can fly apart instead of pulling on each other. This
    // happens even when there is no main body to throw them from.
    RemoveJoints();
    Rigidbody* main = mainBody.Get();
    if (!main) return;
    const Vector3 centre = main->Position();
    for (const auto& body : RigidBodies) {
        if (!body || body.Get() == main) continue;
        const Vector3 direction = (body->Position() - centre).Normalized();
        body->SetVelocity(body->Velocity() + direction * Engine::Random::Range(2.0f, 5.0f));
    }
}

void PhysicController::RemoveJoints() {
    for (const auto& joint : CharacterJoints)
        if (joint) Engine::Destroy(joint.Get());
    CharacterJoints.clear();
}

Engine::Sequence PhysicController::DeathCheck() {
    const Vector3 start = transform().Position();
    float timer = 0;
    while (true) {
        co_await Engine::WaitSeconds(CheckInterval);
        timer += CheckInterval;
        if (const char* reason = IsLost(timer, start)) {
            // Stored before the event is raised, so a handler can already read it through
            // LossReason.
            lossReason = reason;
            die();
            co_return;
        }
    }
}

const char* PhysicController::IsLost(float timer, Vector3 start) const {
    Rigidbody* main = mainBody.Get();
    if (!main) return nullptr;
    const Vector3 p = main->Position();
    // The start is the enemy's root position, not the pelvis's, so the pelvis's own offset from
    // the root counts towards the distance. The tests run in order and the first that holds names
    // the reason.
    if (Vector3::Distance(p, start) > MaxDistance) return "Thrown";
    // The object the enemy stands under marks the platform's height.
    if (const Engine::Transform* holder = transform().Parent(); holder && p.y < holder->Position().y - 0.1f)
        return "Fall";
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        // The reference screen's view: the shape of the player's screen never decides who dies.
        const Vector3 v = camera->WorldToReferenceViewportPoint(p);
        // Written as a negated "inside" test, so a point behind the camera, on the very edge or
        // with a NaN coordinate counts as out of view.
        if (!(v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1)) return "OutOfView";
    }
    // The timer grows in steps of 0.5, so the limit of 3 is met at the sixth check.
    if (Managers::GameDataManager::CurrentLevel() <= TutorialLastLevel && timer >= TutorialDeathTime)
        return "TutorialTimer";
    return nullptr;
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
