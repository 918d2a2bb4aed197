/*
 * Turns a loose body's first hit on a living enemy into a kill and a burst of pieces. Enabling the
 * object, or tying a rope to it, releases the body; OnCollisionEnter then filters contacts,
 * damages the enemy and calls Break. Break swaps the whole object for its prepared pieces, throws
 * them outwards, schedules their shrinking and releases the ropes a frame later. Once isDestroyed
 * is set, later collisions and re-enabling no longer have an effect.
 */
#include "game/obstacles/destructible_obstacle_controller.h"

#include "engine/core/random.h"
#include "engine/physics/collision.h"
#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "framework/core/vibration/vibration_manager.h"
#include "game/obstacles/death_cause.h"
#include "game/obstacles/physics_rest.h"
#include "game/obstacles/vfx_manager.h"
#include "game/session/enemy.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

using Tolvar::Scripts::Systems::VibrationSystem::HapticType;
using Tolvar::Scripts::Systems::VibrationSystem::VibrationManager;

namespace {
constexpr float MinPieceSpeed = 5;
constexpr float MaxPieceSpeed = 15;
// Pieces lie for 1 s and then shrink for 0.2 to 0.4 s, so each is gone 1.2 to 1.4 s after the
// break.
constexpr float PiecesLinger = 1;
constexpr float MinShrinkTime = 0.2f;
constexpr float MaxShrinkTime = 0.4f;
}  // namespace

void DestructibleObstacleController::Describe(Engine::TypeBuilder<DestructibleObstacleController>& t) {
    t.Field("mainRigidBody", &DestructibleObstacleController::mainRigidBody)
        .Field("mainCollider", &DestructibleObstacleController::mainCollider)
        .Field("parentForParts", &DestructibleObstacleController::parentForParts)
        .Field("isElectricDamage", &DestructibleObstacleController::isElectricDamage);
}

void DestructibleObstacleController::Awake() {
    if (Engine::GameObject* parts = parentForParts.Get()) {
        parts->SetActive(false);
        // The parent has just been switched off, so the search is told to include inactive
        // objects.
        for (Engine::Rigidbody* piece : parts->GetComponentsInChildren<Engine::Rigidbody>(true))
            partsRigidBodies.emplace_back(piece);
    }
}

void DestructibleObstacleController::OnEnable() {
    // A broken object keeps its body kinematic when it is enabled again.
    if (!isDestroyed) Release(mainRigidBody.Get());
}

void DestructibleObstacleController::OnDisable() {
    Park(mainRigidBody.Get());
}

void DestructibleObstacleController::Activate(int damage) {
    (void)damage;
    if (IsActive) return;
    IsActive = true;
    Release(mainRigidBody.Get());
}

void DestructibleObstacleController::OnCollisionEnter(const Engine::Collision& collision) {
    // IsActive is not tested: the object kills whether or not a rope was ever tied to it.
    if (isDestroyed || !collision.gameObject || !collision.gameObject->CompareTag("Enemy")) return;
    auto* part = collision.gameObject->GetComponent<Enemy::IEnemyBodyPart>();
    Enemy::IEnemy* enemy = part ? part->Enemy() : nullptr;
    // A body that is already dead does not break the object.
    if (!enemy || enemy->IsDead()) return;
    // The cause is recorded before the damage, so it is in place when the enemy dies.
    enemy->Blame(isElectricDamage ? "Electricity" : "Deadly", KindOf(gameObject()));
    if (isElectricDamage) {
        enemy->SetElectricDamage();
    } else {
        enemy->SetDamage();
    }
    Break();
}

void DestructibleObstacleController::Break() {
    // Set first, so a further contact cannot break the object twice.
    isDestroyed = true;
    Engine::Collider* whole = mainCollider.Get();
    // Both positions are read before the whole object is switched off. The effect uses the middle
    // of the collider's bounds, while the pieces fly away from the origin of its transform.
    const Engine::Vector3 centre = whole ? whole->Bounds().center : transform().Position();
    Managers::VfxManager::Explosion(centre);
    VibrationManager::Vibrate(HapticType::MediumImpact);
    if (auto* body = mainRigidBody.Get()) {
        body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::Discrete);
        body->SetIsKinematic(true);
    }
    const Engine::Vector3 from = whole ? whole->transform().Position() : transform().Position();
    if (whole) whole->gameObject().SetActive(false);
    if (Engine::GameObject* parts = parentForParts.Get()) parts->SetActive(true);
    for (const auto& ref : partsRigidBodies) {
        Engine::Rigidbody* piece = ref.Get();
        if (!piece) continue;
        // A piece must be non-kinematic to fly. One lying 2 units straight above the origin, with
        // a drawn speed of 10, gets the velocity (0, 10, 0).
        piece->SetIsKinematic(false);
        piece->SetVelocity((piece->transform().Position() - from).Normalized() *
                           Engine::Random::Range(MinPieceSpeed, MaxPieceSpeed));
    }
    // The callback captures a copy of the list rather than this, so it does not depend on the
    // component still existing.
    const auto pieces = partsRigidBodies;
    Engine::TweenManager::DelayedCall(
        PiecesLinger,
        [pieces] {
            for (const auto& ref : pieces) {
                if (!ref) continue;
                // Held as a Ref because the piece may be gone by the time its shrinking ends.
                const Engine::Ref<Engine::Rigidbody> piece = ref;
                Engine::TransformTweens::Scale(piece->transform(), 0,
                                               Engine::Random::Range(MinShrinkTime, MaxShrinkTime))
                    .OnComplete([piece] {
                        if (!piece) return;
                        piece->SetIsKinematic(true);
                        piece->gameObject().SetActive(false);
                    });
            }
        },
        true);
    StartSequence(WaitFrameForDestroyRopes());
}

Engine::Sequence DestructibleObstacleController::WaitFrameForDestroyRopes() {
    // The ropes let go one frame after the pieces have replaced the whole.
    co_await Engine::NextFrame();
    DeactivateRopes();
}

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
