/*
 * Turns rope hits, shocks, ice and trampolines into a count, an effect or a death, and drives the
 * walk of the moving robots. ActivateEnemy gives the walk its target and StartMove hands it the
 * arrival action, which ends in the subclass's MoveCallback. A weak shock halts that walk, and the
 * shock's own callback sets it going again at a new speed.
 */
#include "game/enemies/robots/robot_base.h"

#include "engine/reflection/type_builder.h"
#include "game/enemies/animation_controller.h"
#include "game/enemies/effects/electric_controller.h"
#include "game/enemies/effects/fire_controller.h"
#include "game/enemies/effects/ice_controller.h"
#include "game/enemies/effects/shock_controller.h"
#include "game/enemies/move_controller.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

void RobotBase::Describe(Engine::TypeBuilder<RobotBase>& t) {
    t.Base<EnemyBase>();
}

void RobotBase::Activate(int hitCount) {
    if (IsDead()) return;
    if (AddHits(hitCount)) DieOf("Rope");
}

void RobotBase::OnWeakShock() {
    if (shockController) shockController->ActivateShockEffect();
}

void RobotBase::ActivateIce() {
    if (IsDead() || !iceController) return;
    iceController->ActivateIceEffect();
}

void RobotBase::ConnectWithTrampoline(Engine::Vector3) {
    if (IsDead()) return;
    DieOf("Trampoline");
}

void WalkingRobot::Describe(Engine::TypeBuilder<WalkingRobot>& t) {
    t.Field("animationController", &WalkingRobot::animationController)
        .Field("moveController", &WalkingRobot::moveController)
        .Base<RobotBase>();
}

void WalkingRobot::ActivateEnemy(Engine::Transform& player) {
    // Comes before the check, so a robot without a move controller still becomes active.
    SetActiveFor(player);
    if (!moveController) return;
    moveController->SetTarget(&player);
    StartMove();
}

void WalkingRobot::StopMove() {
    if (moveController) moveController->DeactivateMove();
}

void WalkingRobot::StartMove() {
    if (!moveController) return;
    // The walk keeps the action across frames, so it holds the robot by reference.
    moveController->ActivateMove([self = Engine::Ref<WalkingRobot>(this)] {
        if (self) self->MoveCallback();
    });
}

void WalkingRobot::OnWeakShock() {
    StopMove();
    if (shockController)
        shockController->ActivateShock([this](float multiplier) { OnShockCallback(multiplier); });
}

void WalkingRobot::OnShockCallback(float multiplier) {
    if (!moveController) return;
    moveController->ChangeSpeed(multiplier);
    // StartMove hands over the arrival action afresh, so a robot shocked after it has arrived can
    // arrive again. A robot under physics takes the new speed but does not walk.
    if (!PhysicIsActive()) StartMove();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
