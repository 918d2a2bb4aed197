/*
 * Runs the plain end's activation, then blames and ignites the enemy EnemyOf finds for this end,
 * if there is one; the base calls the replaced hit effect at impact.
 */
#include "game/player/end_of_special_rope_fire.h"

#include "engine/reflection/type_builder.h"
#include "game/obstacles/vfx_manager.h"
#include "game/player/special_rope_targets.h"

namespace Vantle::Scripts::Game::Controllers::Player {

void EndOfSpecialRopeFire::Describe(Engine::TypeBuilder<EndOfSpecialRopeFire>& t) {
    t.template Base<EndOfRopeController>();
}

void EndOfSpecialRopeFire::ActivateHitTarget(int damage) {
    EndOfRopeController::ActivateHitTarget(damage);
    // The base may have returned without activating anything; only this null test decides.
    if (Enemy::IEnemy* enemy = EnemyOf(this)) {
        enemy->Blame("Fire", RopeKind(*this));
        enemy->ActivateFire();
    }
}

void EndOfSpecialRopeFire::ShowHitVFX(Engine::Vector3 position) {
    Managers::VfxManager::HitFire(position);
}

}  // namespace Vantle::Scripts::Game::Controllers::Player
