/*
 * Moves the enemy to a point near its target in tweened segments, driven by a loop that looks for
 * other enemies ahead at a fixed interval. A clear way starts a segment and a blocked one stops
 * it, leaving the loop to try again. Two flags keep this apart: isActive covers the whole walk,
 * from ActivateMove to DeactivateMove, and isMove covers one segment. StartSegment also stores the
 * expected arrival time, from which LateUpdate decides whether to show the arrival warning.
 */
#include "game/enemies/move_controller.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflection/type_builder.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/enemies/animation_controller.h"
#include "game/enemies/physic_controller.h"
#include "game/enemies/robots/charge_indicator.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

using Engine::Vector3;

namespace {
constexpr const char* EnemyTag = "Enemy";
}

void MoveController::Describe(Engine::TypeBuilder<MoveController>& t) {
    t.Field("animationController", &MoveController::animationController)
        .Field("physicController", &MoveController::physicController)
        .Field("offset", &MoveController::offset)
        .Field("moveSpeed", &MoveController::moveSpeed)
        .Field("warnOfArrival", &MoveController::warnOfArrival);
}

void MoveController::Awake() {
    currentMoveSpeed = moveSpeed;
}

void MoveController::OnDestroy() {
    KillTweens();
}

void MoveController::ActivateMove(std::function<void()> callback) {
    // A second call during a walk is dropped whole, including its callback; DeactivateMove has to
    // come first.
    if (isActive) return;
    isActive = true;
    moveCallback = std::move(callback);
    walkLoop = StartSequence(WalkLoop());
}

void MoveController::DeactivateMove() {
    isMove = false;
    isActive = false;
    KillTweens();
    SetIdle();
    StopSequence(walkLoop);
    walkLoop = {};
}

void MoveController::ChangeSpeed(float multiplier) {
    // Scales the configured moveSpeed, not the current one, so calls don't compound: at moveSpeed
    // 2, passing 0.5 twice gives 1 both times, and passing 1 restores 2. A segment under way keeps
    // its duration.
    currentMoveSpeed = moveSpeed * multiplier;
    if (animationController) animationController->ChangeSpeed(multiplier);
}

Engine::Sequence MoveController::WalkLoop() {
    while (true) {
        // While the body is a ragdoll the loop idles; the owner stops it for good.
        if (!physicController || !physicController->IsActive()) {
            if (IsWayClear())
                StartSegment();
            else
                StopSegment();
        }
        co_await Engine::WaitSeconds(CheckInterval);
    }
}

bool MoveController::IsWayClear() const {
    const Engine::Transform& own = transform();
    const Vector3 forward = own.Forward();
    // The ray starts 0.5 ahead and runs 1.5, so it ends 2 units in front of the enemy.
    const Vector3 origin = own.Position() + forward * 0.5f + Vector3::Up() * 0.2f;
    for (const auto& hit : Engine::Physics::RaycastAll(origin, forward, 1.5f)) {
        const Engine::Collider* collider = hit.collider;
        if (!collider) continue;
        const Engine::Rigidbody* body = collider->AttachedRigidbody();
        const Engine::GameObject& object = body ? body->gameObject() : collider->gameObject();
        if (object.CompareTag(EnemyTag)) return false;
    }
    // The sphere spans 1 to 2 units ahead and catches enemies standing beside the thin ray.
    for (const Engine::Collider* collider :
         Engine::Physics::OverlapSphere(own.Position() + forward * 1.5f, 0.5f))
        if (collider->gameObject().CompareTag(EnemyTag)) return false;
    return true;
}

void MoveController::StartSegment() {
    // A segment under way, or the enemy already stands at its goal.
    if (isMove || !target) return;
    isMove = true;
    if (animationController) animationController->Move();
    Engine::Transform& own = transform();
    // The goal is computed once per segment, so a target that moves meanwhile is not followed.
    // With 6 units to go at speed 2 the tween lasts 3 seconds.
    const Vector3 goal = target->Position() + target->Forward() * offset;
    const float duration = Vector3::Distance(own.Position(), goal) / currentMoveSpeed;
    lookTween = Engine::TransformTweens::LookAt(own, goal, TurnTime);
    moveTween = Engine::TransformTweens::Move(own, goal, duration);
    arrivalTime = Engine::Time::GameTime() + duration;
    moveTween.OnComplete([this] {
        // The tween ends silently with its target, so `this` is alive here.
        if (target) lookTween = Engine::TransformTweens::LookAt(transform(), target->Position(), TurnTime);
        // isMove stays true after arrival, which keeps the loop from starting another segment and
        // running this callback again.
        if (moveCallback) moveCallback();
    });
}

float MoveController::SecondsToArrival() const {
    // The negative value means no segment, distinct from 0, which is also returned after arrival
    // until the segment is stopped.
    if (!isMove) return -1;
    return std::max(0.0f, static_cast<float>(arrivalTime - Engine::Time::GameTime()));
}

bool MoveController::IsWarning() const {
    return warning && warning->ActiveSelf();
}

void MoveController::LateUpdate() {
    if (!warnOfArrival) return;
    const float left = SecondsToArrival();
    const bool show = left >= 0 && left <= WarningSeconds;
    if (show && !warning) {
        // Made the first time it is needed: most walkers never come this close.
        const auto* original = Engine::Resources::Load<Engine::GameObject>(WarningTemplate);
        if (!original) return;
        warning = Engine::Instantiate(*original, &transform());
        if (auto* indicator = warning->GetComponentInChildren<WorldIndicator>(true))
            indicator->anchor = &transform();
    }
    if (warning && warning->ActiveSelf() != show) warning->SetActive(show);
}

void MoveController::StopSegment() {
    // Without this check a blocked enemy would be set idle again at each pass of the loop.
    if (!isMove) return;
    isMove = false;
    KillTweens();
    SetIdle();
}

void MoveController::KillTweens() {
    lookTween.Kill();
    moveTween.Kill();
}

void MoveController::SetIdle() {
    if (animationController) animationController->SetIdle();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
