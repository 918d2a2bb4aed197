/*
 * Alternates between a tweened sway and an attack. ActivateMove builds the sway, whose completion
 * clears `isMove` and plays the attack clip; the launcher's shoot event then reaches OnShoot,
 * which starts the next sway. The cycle therefore needs both the animation driver and the
 * launcher, and Deactivate breaks it off during a sway.
 */
#include "game/enemies/robots/fly_robot_move_controller.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/enemies/animation_controller.h"
#include "game/enemies/bombs/shoot_bomb_controller.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

void FlyRobotMoveController::Describe(Engine::TypeBuilder<FlyRobotMoveController>& t) {
    t.Field("animationController", &FlyRobotMoveController::animationController)
        .Field("shootBombController", &FlyRobotMoveController::shootBombController)
        .Field("offset", &FlyRobotMoveController::offset);
}

void FlyRobotMoveController::Awake() {
    if (shootBombController)
        shootBombController->AddShoot(Engine::Handler<void>::Method(this, &FlyRobotMoveController::OnShoot));
    // Taken once, so every sway is laid out around the same point and repeated sways cannot drift.
    startPosition = transform().LocalPosition();
}

void FlyRobotMoveController::OnDestroy() {
    // The handler is built again from the same object and method, which is how RemoveShoot finds
    // the one added in Awake.
    if (shootBombController)
        shootBombController->RemoveShoot(
            Engine::Handler<void>::Method(this, &FlyRobotMoveController::OnShoot));
    Deactivate();
}

void FlyRobotMoveController::ActivateMove() {
    if (isMove) return;
    isMove = true;
    Engine::Transform& own = transform();
    // The sideways direction is the one the robot has now, in its parent's space.
    Engine::Vector3 right = own.Right();
    // LocalMove works in the parent's space, so the world direction has to be converted before it
    // is added to `startPosition`.
    if (const Engine::Transform* parent = own.Parent()) right = parent->InverseTransformDirection(right);
    sequence = Engine::TweenManager::CreateSequence();
    sequence.Append(Engine::TransformTweens::LocalMove(own, startPosition + right * offset, SwayLegTime)
                        .SetEase(Engine::Ease::InOutSine));
    // This leg covers twice the distance in twice the time: with an offset of 1 the robot goes
    // from +1 to -1 in 2.5 s, at the same average speed as the outer legs.
    sequence.Append(Engine::TransformTweens::LocalMove(own, startPosition - right * offset, 2 * SwayLegTime)
                        .SetEase(Engine::Ease::InOutSine));
    sequence.Append(
        Engine::TransformTweens::LocalMove(own, startPosition, SwayLegTime).SetEase(Engine::Ease::InOutSine));
    const Engine::Ref<FlyRobotMoveController> self(this);
    sequence.OnComplete([self] {
        if (!self) return;
        // Must be cleared before the shot, or ActivateMove would return early when OnShoot calls
        // it.
        self->isMove = false;
        if (self->animationController) self->animationController->Attack();
    });
}

void FlyRobotMoveController::Deactivate() {
    isMove = false;
    sequence.Kill();
    if (animationController) animationController->SetIdle();
}

void FlyRobotMoveController::SetTarget(Engine::Transform* target) {
    if (shootBombController) shootBombController->SetTarget(target);
}

void FlyRobotMoveController::OnShoot() {
    if (animationController) animationController->SetIdle();
    ActivateMove();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
