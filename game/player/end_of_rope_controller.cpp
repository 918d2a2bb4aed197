#include "game/player/end_of_rope_controller.h"

#include "engine/reflection/field_checks.h"

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/vibration/vibration_manager.h"
#include "game/enemies/body_controller.h"
#include "game/obstacles/vfx_manager.h"
#include "game/player/player_shoot_controller.h"
#include "game/player/rope_controller.h"
#include "game/session/active_object.h"
#include "game/session/game_data_manager.h"

namespace Vantle::Scripts::Game::Controllers::Player {

using Controllers::Enemy::BodyController;
using Controllers::Enemy::IEnemy;
using Managers::GameDataManager;
using Tolvar::Scripts::Systems::AudioSystem::AudioManager;
using Tolvar::Scripts::Systems::VibrationSystem::HapticType;
using Tolvar::Scripts::Systems::VibrationSystem::VibrationManager;

namespace {
// Levels 1 and 2 teach the game; their rope ends report every result to the shooter.
constexpr int LastTutorialLevel = 2;

// A ground or wall is a unit box stretched to its size, and a rope end placed under it directly
// would be stretched (and, turned, sheared) the same way: a flat disc on the ground. The end sticks
// to an anchor under such a thing instead, scaled back to the world's units.
Engine::Transform* StickingPoint(Engine::Transform& hit) {
    constexpr const char* AnchorName = "Rope Anchor";
    Engine::Vector3 s = hit.LossyScale();
    bool uniform = std::abs(s.x - s.y) < 1e-4f && std::abs(s.y - s.z) < 1e-4f;
    if (uniform || s.x == 0 || s.y == 0 || s.z == 0) return &hit;
    for (int i = 0; i < hit.ChildCount(); ++i)
        if (hit.GetChild(i)->gameObject().Name() == AnchorName) return hit.GetChild(i);
    Engine::Transform& anchor = Engine::GameObject::Create(AnchorName, &hit)->transform();
    anchor.SetLocalScale({1 / s.x, 1 / s.y, 1 / s.z});
    return &anchor;
}
}  // namespace

void EndOfRopeController::Describe(Engine::TypeBuilder<EndOfRopeController>& t) {
    using Engine::FieldChecks::Present;
    t.Field("sphereCollider", &EndOfRopeController::sphereCollider, Present())
        .Field("rigidBody", &EndOfRopeController::rigidBody, Present())
        .Field("ropeRigidBody", &EndOfRopeController::ropeRigidBody, Present());
}

void EndOfRopeController::SetUp(Engine::SphereCollider* collider, Engine::Rigidbody* body,
                                Engine::RopeRigidbody* ropeLink) {
    sphereCollider = collider;
    rigidBody = body;
    ropeRigidBody = ropeLink;
}

void EndOfRopeController::SetRopeController(RopeController* rope) {
    ropeController = rope;
}
ActiveObject* EndOfRopeController::GetActiveObject() const {
    return activeObject.Get();
}
std::pair<const IRopeEnd*, const IRopeEnd*> EndOfRopeController::EndsOfRope() const {
    RopeController* rope = Rope();
    if (!rope) return {nullptr, nullptr};
    return {rope->EndOfRopeControllerFirst(), rope->EndOfRopeControllerSecond()};
}

RopeController* EndOfRopeController::Rope() const {
    return ropeController.Get();
}

void EndOfRopeController::Awake() {
    ActivatePhysic(true);
}

void EndOfRopeController::Initialize(PlayerShootController* shooter) {
    playerShootController = shooter;
}

void EndOfRopeController::Shoot(Engine::Vector3 direction) {
    moveSequence = StartSequence(Move(direction));
    // Straight up or down has no forward-facing turn about the world up; any other up will do then.
    const Engine::Vector3 up =
        std::fabs(direction.y) > 0.99f ? Engine::Vector3::Forward() : Engine::Vector3::Up();
    transform().SetRotation(Engine::Quaternion::LookRotation(direction, up));
}

Engine::Sequence EndOfRopeController::Move(Engine::Vector3 direction) {
    canTriggered = true;
    float timer = 0;
    // The timer runs at twice physics time: the flight gives up after 0.5 s, about 15 units.
    // The margin keeps 25 float steps of 0.04 from falling just short of 1.
    while (timer < 1 - 1e-4f) {
        co_await Engine::NextPhysicsStep();
        const float stepTime = Engine::Time::FixedDeltaTime();
        timer += 2 * stepTime;
        const float step = stepTime * Force;
        // A hit has put the end where it struck; moving on would push it into the target.
        if (CheckTrigger(step, direction)) co_return;
        if (auto* body = rigidBody.Get()) body->MovePosition(body->Position() + direction * step);
    }
    if (!ropeController || !canTriggered) co_return;
    ropeController->DestroyRope();
    if (GameDataManager::CurrentLevel() <= LastTutorialLevel && playerShootController)
        playerShootController->Hit("");
}

bool EndOfRopeController::CheckTrigger(float step, Engine::Vector3 direction) {
    Engine::Rigidbody* body = rigidBody.Get();
    if (!body || !canTriggered) return false;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(body->Position(), direction, 2 * step,
                                  Engine::Physics::DefaultRaycastLayers, hit))
        return false;
    Engine::Transform* hitTransform = hit.transform;
    if (!hitTransform || hitTransform->CompareTag(EndOfRopeTag)) return false;

    VibrationManager::Vibrate(HapticType::LightImpact);
    AudioManager::PlaySfx(GameDataManager::RopeConnectAudio(), 1);
    ShowHitVFX(hit.point);

    StopSequence(moveSequence);
    canTriggered = false;
    body->SetVelocity(body->Velocity() * 0.5f);
    transform().SetPosition(hit.point);
    transform().SetParent(StickingPoint(*hitTransform), true);

    ActiveObject* target = hitTransform->GetComponentInParent<ActiveObject>();
    activeObject = target;
    if (target) {
        if (target->CompareTag("Enemy")) {
            auto* part = target->GetComponent<BodyController>();
            IEnemy* enemy = part ? part->Enemy() : nullptr;
            if (enemy && !enemy->IsDead()) {
                AudioManager::PlaySfx(GameDataManager::RobotCollision(), 1);
                ListenToEnemy(enemy);
            }
        }
        target->AddEndOfRopeController(this);
    } else {
        staticObjectTransform = hitTransform;
    }

    // The tag is read now: what was hit may be gone by the time the report goes out.
    const std::string hitTag = hitTransform->gameObject().Tag();
    if (auto* rope = ropeController.Get()) rope->CheckIfCanActivateEndsOfRope(target);
    if (GameDataManager::CurrentLevel() <= LastTutorialLevel) StartSequence(HitForTutorial(hitTag));
    return true;
}

Engine::Sequence EndOfRopeController::HitForTutorial(std::string hitTag) {
    co_await Engine::NextFrame();
    if (auto* shooter = playerShootController.Get()) shooter->Hit(hitTag);
}

void EndOfRopeController::ActivateHitTarget(int damage) {
    ActiveObject* target = activeObject.Get();
    if (!target || target->IsDestroying()) return;
    target->Activate(damage);
    isActivated = true;
    transform().SetParent(nullptr, true);
    // A gas bottle set off by a first end is activated again at connection: one hinge will do.
    auto* hinge = GetComponent<Engine::HingeJoint>();
    if (!hinge) hinge = gameObject().AddComponent<Engine::HingeJoint>();
    hinge->SetConnectedBody(target->GetComponent<Engine::Rigidbody>());
    ActivatePhysic(false);
}

void EndOfRopeController::ActivatePhysic(bool isInActive) {
    if (auto* collider = sphereCollider.Get()) collider->SetIsTrigger(isInActive);
    if (auto* body = rigidBody.Get()) body->SetIsKinematic(isInActive);
    if (auto* link = ropeRigidBody.Get()) link->SetIsKinematicForParticles(isInActive);
}

void EndOfRopeController::DestroyTarget() {
    StopListeningToEnemy();
    if (auto* rope = ropeController.Get()) rope->DestroyRope();
}

void EndOfRopeController::ShowHitVFX(Engine::Vector3 position) {
    Managers::VfxManager::Hit(position);
}

void EndOfRopeController::ListenToEnemy(IEnemy* enemy) {
    StopListeningToEnemy();
    listenedEnemy = enemy;
    enemy->AddRemoveRopesAction(
        IEnemy::RemoveRopesHandler::Method(this, &EndOfRopeController::DestroyTarget));
}

void EndOfRopeController::StopListeningToEnemy() {
    if (auto* enemy = listenedEnemy.Get())
        enemy->RemoveRemoveRopesAction(
            IEnemy::RemoveRopesHandler::Method(this, &EndOfRopeController::DestroyTarget));
    listenedEnemy = nullptr;
}

void EndOfRopeController::Release() {
    if (!isActivated) return;
    if (auto* target = activeObject.Get()) target->Deactivate();
}

void EndOfRopeController::OnDisable() {
    Release();
}

void EndOfRopeController::OnDestroy() {
    // Disabling comes first and has already released the target; what is left is the enemy's
    // handler, which must not outlive this end.
    StopListeningToEnemy();
}

}  // namespace Vantle::Scripts::Game::Controllers::Player
