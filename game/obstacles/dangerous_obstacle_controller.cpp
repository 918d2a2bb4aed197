/*
 * Runs an obstacle's tweened approach to a target and the ways that approach can end.
 * ActivateObstacle subscribes to the game events and starts the tweens; reaching the goal leads to
 * Arrive, which hides the obstacle and fails the level. A rope goes through Activate and a check
 * one frame later to ActivatePhysics, which turns the trigger-only obstacle into a solid body, and
 * a revive takes the same route with a throw added. The failed state comes back through
 * GameStateChange and halts an approach still under way.
 */
#include "game/obstacles/dangerous_obstacle_controller.h"

#include "engine/reflection/type_builder.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/obstacles/vfx_manager.h"
#include "game/session/game_manager_events.h"
#include "game/session/play_events.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

using Managers::GameManagerEvents;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

void DangerousObstacleController::Describe(Engine::TypeBuilder<DangerousObstacleController>& t) {
    t.Field("rigidBody", &DangerousObstacleController::rigidBody)
        .Field("model", &DangerousObstacleController::model)
        .Field("rotationSpeed", &DangerousObstacleController::rotationSpeed);
}

void DangerousObstacleController::Awake() {
    // Armed, the obstacle passes through everything and only its arrival counts.
    colliders.clear();
    // The list is kept so that ActivatePhysics can make these same colliders solid again.
    for (Engine::Collider* collider : gameObject().GetComponentsInChildren<Engine::Collider>()) {
        collider->SetIsTrigger(true);
        colliders.emplace_back(collider);
    }
}

void DangerousObstacleController::ActivateObstacle(Engine::Transform& target) {
    // The flag keeps a second approach from subscribing the same handlers twice.
    if (!listening) {
        GameStateManager::OnGameStateChange +=
            Tolvar::Scripts::Systems::GameStateSystem::GameStateChangeDelegate::HandlerType::Method(
                this, &DangerousObstacleController::GameStateChange);
        GameManagerEvents::ReviveAction +=
            GameManagerEvents::Action::HandlerType::Method(this, &DangerousObstacleController::Revive);
        listening = true;
    }
    // With the obstacle 5 units straight ahead of the target, the goal lies 4 units away, so at
    // MoveSpeed 1 the move lasts 4 s.
    const Engine::Vector3 goal = target.Position() + target.Forward() * GoalDistance;
    const float duration = (goal - transform().Position()).Magnitude() / MoveSpeed;

    // The angle is a total added over the whole move: 4 s at rotationSpeed 1 gives 1440 degrees,
    // four full turns ending together with the approach.
    if (Engine::Transform* spun = model.Get())
        Engine::TransformTweens::LocalRotate(*spun, {duration * rotationSpeed * 360, 0, 0}, duration,
                                             Engine::RotateMode::LocalAxisAdd);
    Engine::TransformTweens::LookAt(transform(), goal, LookDuration);
    // The callback runs seconds later, so it holds a Ref and checks it instead of relying on a
    // bare this.
    Engine::Ref<DangerousObstacleController> self = this;
    Engine::TransformTweens::Move(transform(), goal, duration).OnComplete([self] {
        if (self) self->Arrive();
    });
}

void DangerousObstacleController::Arrive() {
    isNotDangerous = true;
    gameObject().SetActive(false);
    DeactivateRopes();
    LevelFailed();
    Managers::VfxManager::Explosion(model ? model->Position() : transform().Position());
    // Deactivated for good: a revive leaves it where it blew up.
    GameManagerEvents::ReviveAction -=
        GameManagerEvents::Action::HandlerType::Method(this, &DangerousObstacleController::Revive);
}

void DangerousObstacleController::Activate(int damage) {
    (void)damage;
    // IsActive is set in ActivatePhysics, not here, so further ropes are still counted while the
    // check is pending.
    if (IsActive) return;
    ++numberOfActivations;
    // Restarting leaves one pending check, which sees the total count.
    StopSequence(checkHitCount);
    checkHitCount = StartSequence(CheckHitCountInThisFrame());
}

Engine::Sequence DangerousObstacleController::CheckHitCountInThisFrame() {
    co_await Engine::NextFrame();
    // Two activations in one frame come from a rope with both ends on this obstacle (or two ropes
    // at once): that ties it to nothing else, so it stays armed.
    if (numberOfActivations > 1) {
        // Cleared in both branches so that a later rope starts again from zero.
        numberOfActivations = 0;
    } else if (numberOfActivations == 1) {
        numberOfActivations = 0;
        ActivatePhysics();
    }
}

void DangerousObstacleController::ActivatePhysics() {
    // Both flags are set before the action fires, so its listeners already find the obstacle
    // disarmed.
    IsActive = true;
    isNotDangerous = true;
    obstacleDeactivatedAction(*this);
    // The tweens go before physics takes over, or they would keep moving a body that should now be
    // loose.
    KillTweens();
    if (Engine::Rigidbody* body = rigidBody.Get()) {
        body->SetIsKinematic(false);
        body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic);
    }
    for (const auto& collider : colliders)
        if (collider) collider->SetIsTrigger(false);
}

void DangerousObstacleController::StopMove() {
    KillTweens();
}

void DangerousObstacleController::KillTweens() {
    Engine::TweenManager::Kill(gameObject());
    // The spin runs on the model, not on this object, so it needs its own kill.
    if (model) Engine::TweenManager::Kill(model->gameObject());
}

void DangerousObstacleController::Revive() {
    ActivatePhysics();
    // ActivatePhysics has already made the body non-kinematic when the velocity is set. Upright
    // and facing +Z, the throw is about (0, 7.07, -7.07).
    if (Engine::Rigidbody* body = rigidBody.Get())
        body->SetVelocity((transform().Up() - transform().Forward()).Normalized() * ReviveThrowSpeed);
}

void DangerousObstacleController::LevelFailed() {
    // Keeps the defeat from being reported again when another obstacle arrives after the level has
    // failed.
    if (GameStateManager::CurrentState() == GameState::LevelFailed) return;
    PlayEvents::PlayerDefeated("DangerousObstacle");
    GameStateManager::SetCurrentState(GameState::LevelFailed);
}

void DangerousObstacleController::GameStateChange(GameState gameState) {
    if (gameState == GameState::LevelFailed) StopMove();
}

void DangerousObstacleController::OnDisable() {
    if (Engine::Rigidbody* body = rigidBody.Get()) {
        // The reverse of ActivatePhysics: the detection mode changes while the body is still
        // non-kinematic.
        body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousSpeculative);
        body->SetIsKinematic(true);
    }
}

void DangerousObstacleController::Unsubscribe() {
    // An obstacle whose approach never started has nothing to remove.
    if (!listening) return;
    GameStateManager::OnGameStateChange -=
        Tolvar::Scripts::Systems::GameStateSystem::GameStateChangeDelegate::HandlerType::Method(
            this, &DangerousObstacleController::GameStateChange);
    GameManagerEvents::ReviveAction -=
        GameManagerEvents::Action::HandlerType::Method(this, &DangerousObstacleController::Revive);
    listening = false;
}

void DangerousObstacleController::OnDestroy() {
    Unsubscribe();
    ActiveObject::OnDestroy();
}

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
