/*
 * Runs the plain end's activation, then blames and shocks the enemy EnemyOf finds for this end, if
 * there is one; the base calls the replaced hit effect at impact.
 */
#include "game/player/end_of_special_rope_electric.h"

#include "engine/reflection/type_builder.h"
#include "game/obstacles/vfx_manager.h"
#include "game/player/special_rope_targets.h"

namespace Vantle::Scripts::Game::Controllers::Player {

void EndOfSpecialRopeElectric::Describe(Engine::TypeBuilder<EndOfSpecialRopeElectric>& t) {
    t.template Base<EndOfRopeController>();
}

void EndOfSpecialRopeElectric::ActivateHitTarget(int damage) {
    EndOfRopeController::ActivateHitTarget(damage);
    // Reached even when the base returned early, so only this null test decides.
    if (Enemy::IEnemy* enemy = EnemyOf(this)) {
        enemy->Blame("ElectricShock", RopeKind(*this));
        enemy->ActivateDeadlyShock();
    }
}

void EndOfSpecialRopeElectric::ShowHitVFX(Engine::Vector3 position) {
    Managers::VfxManager::HitElectric(position);
}

}  // namespace Vantle::Scripts::Game::Controllers::Player
