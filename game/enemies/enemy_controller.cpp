/*
 * Joins the walk, the attack animation and the shock effect into one enemy's behaviour.
 * ActivateEnemy starts a walk whose arrival action plays the attack, while death, a failed level,
 * a revive and a weak shock halt it through StopMove. After a weak shock, the shock effect's
 * callback sets the new speed and takes the walk up again unless the body is a ragdoll.
 */
#include "game/enemies/enemy_controller.h"

#include "engine/reflection/type_builder.h"
#include "game/enemies/animation_controller.h"
#include "game/enemies/effects/connect_with_trampoline_controller.h"
#include "game/enemies/effects/electric_controller.h"
#include "game/enemies/effects/fire_controller.h"
#include "game/enemies/effects/ice_controller.h"
#include "game/enemies/effects/shock_controller.h"
#include "game/enemies/move_controller.h"
#include "game/enemies/physic_controller.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

using Tolvar::Scripts::Systems::GameStateSystem::GameState;

void EnemyController::Describe(Engine::TypeBuilder<EnemyController>& t) {
    t.Field("animationController", &EnemyController::animationController)
        .Field("moveController", &EnemyController::moveController)
        .Base<EnemyBase>();
}

void EnemyController::ActivateEnemy(Engine::Transform& player) {
    // Not guarded: the player movement skips dead enemies.
    SetActiveFor(player);
    if (!moveController) return;
    moveController->SetTarget(&player);
    moveController->ActivateMove(ArrivalAction());
}

void EnemyController::OnDie() {
    StopMove();
}

void EnemyController::OnRevive() {
    if (IsDead() || !IsActive() || PhysicIsActive()) return;
    StopMove();
    FlingAlongPlayer();
}

void EnemyController::OnGameStateChanged(GameState state) {
    // A ragdoll needs no stop here, because KnockOver calls StopMove before it switches the
    // physics on.
    if (state != GameState::LevelFailed || IsDead() || PhysicIsActive()) return;
    StopMove();
}

void EnemyController::OnWeakShock() {
    StopMove();
    if (shockController)
        shockController->ActivateShock([this](float multiplier) { OnShockCallback(multiplier); });
}

void EnemyController::StopMove() {
    if (moveController) moveController->DeactivateMove();
}

std::function<void()> EnemyController::ArrivalAction() {
    // The walk keeps the action across frames, so it holds the enemy by reference.
    return [self = Engine::Ref<EnemyController>(this)] {
        if (self) self->MoveCallback();
    };
}

void EnemyController::MoveCallback() {
    if (animationController) animationController->Attack();
}

void EnemyController::OnShockCallback(float multiplier) {
    if (!moveController) return;
    // The speed must change before the walk restarts, since a segment fixes its duration when it
    // begins. ActivateMove works here only because OnWeakShock ended the earlier walk; on an
    // active walk it returns at once.
    moveController->ChangeSpeed(multiplier);
    if (!PhysicIsActive()) moveController->ActivateMove(ArrivalAction());
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
