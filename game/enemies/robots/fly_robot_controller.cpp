/*
 * Turns what happens to the flying robot into either instant death or a passing effect, and leaves
 * movement and shooting to FlyRobotMoveController. Rope, shock, trampoline and revive go straight
 * to DieOf with a reason, whereas electricity and ice only start their effect here. Death and a
 * failed level both end the sway through StopSway.
 */
#include "game/enemies/robots/fly_robot_controller.h"

#include "engine/reflection/type_builder.h"
#include "game/enemies/effects/electric_controller.h"
#include "game/enemies/effects/fire_controller.h"
#include "game/enemies/effects/ice_controller.h"
#include "game/enemies/effects/shock_controller.h"
#include "game/enemies/robots/fly_robot_move_controller.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

using Tolvar::Scripts::Systems::GameStateSystem::GameState;

void FlyRobotController::Describe(Engine::TypeBuilder<FlyRobotController>& t) {
    t.Field("flyRobotMoveController", &FlyRobotController::flyRobotMoveController).Base<EnemyBase>();
}

void FlyRobotController::ActivateEnemy(Engine::Transform& player) {
    if (IsDead() || !flyRobotMoveController) return;
    // The target goes in before the cycle starts, because the bomb that follows the sway is fired
    // at it.
    flyRobotMoveController->SetTarget(&player);
    flyRobotMoveController->ActivateMove();
}

// The hit count is ignored: the first rope is enough.
void FlyRobotController::Activate(int) {
    DieOf("Rope");
}

void FlyRobotController::ActivateShock(int) {
    DieOf("ElectricShock");
}

void FlyRobotController::ConnectWithTrampoline(Engine::Vector3) {
    DieOf("Trampoline");
}

void FlyRobotController::ActivateElectric() {
    if (!IsDead() && electricController) electricController->ActivateElectric();
}

void FlyRobotController::ActivateIce() {
    if (!IsDead() && iceController) iceController->ActivateIceEffect();
}

void FlyRobotController::StopSway() {
    if (flyRobotMoveController) flyRobotMoveController->Deactivate();
}

void FlyRobotController::OnDie() {
    StopSway();
}

void FlyRobotController::OnRevive() {
    if (!IsDead()) DieOf("Revive");
}

void FlyRobotController::OnGameStateChanged(GameState state) {
    // A dead robot is skipped, as OnDie has already stopped its sway.
    if (state == GameState::LevelFailed && !IsDead()) StopSway();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
