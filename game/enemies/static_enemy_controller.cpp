/*
 * Adds only a revive response to EnemyBase: a living, active enemy whose physics is not yet on
 * gets flung.
 */
#include "game/enemies/static_enemy_controller.h"

#include "engine/reflection/type_builder.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

void StaticEnemyController::Describe(Engine::TypeBuilder<StaticEnemyController>& t) {
    t.Base<EnemyBase>();
}

void StaticEnemyController::OnRevive() {
    if (IsDead() || !IsActive() || PhysicIsActive()) return;
    FlingAlongPlayer();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
