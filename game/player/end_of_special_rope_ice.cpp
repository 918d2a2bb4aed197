/*
 * Adds freezing to the plain end's activation and swaps in its own hit effect, which the base
 * calls at impact.
 */
#include "game/player/end_of_special_rope_ice.h"

#include "engine/physics/hinge_joint.h"
#include "engine/reflection/type_builder.h"
#include "game/obstacles/vfx_manager.h"
#include "game/player/special_rope_targets.h"

namespace Vantle::Scripts::Game::Controllers::Player {

void EndOfSpecialRopeIce::Describe(Engine::TypeBuilder<EndOfSpecialRopeIce>& t) {
    t.template Base<EndOfRopeController>();
}

void EndOfSpecialRopeIce::ActivateHitTarget(int damage) {
    EndOfRopeController::ActivateHitTarget(damage);
    Enemy::IEnemy* enemy = EnemyOf(this);
    if (!enemy) return;
    enemy->ActivateIce();
    // The base has just hung the hinge on the body that was struck, so it is moved over here,
    // after the freeze; without a hinge there is nothing to move.
    if (auto* hinge = GetComponent<Engine::HingeJoint>()) hinge->SetConnectedBody(enemy->MainRigidBody());
}

void EndOfSpecialRopeIce::ShowHitVFX(Engine::Vector3 position) {
    Managers::VfxManager::HitIce(position);
}

}  // namespace Vantle::Scripts::Game::Controllers::Player
