/*
 * Maps each hazard to a ragdoll, an effect or a death for an enemy that has no walk to manage.
 * Every reaction first checks for death, then uses whichever effect controllers are present. Ropes
 * and ice go through the physics controller, which changes what OnRevive does later, because a
 * body already under physics is not flung again.
 */
#include "game/enemies/static_enemy_controller.h"

#include "engine/reflection/type_builder.h"
#include "game/enemies/effects/connect_with_trampoline_controller.h"
#include "game/enemies/effects/electric_controller.h"
#include "game/enemies/effects/fire_controller.h"
#include "game/enemies/effects/ice_controller.h"
#include "game/enemies/effects/shock_controller.h"
#include "game/enemies/physic_controller.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

void StaticEnemyController::Describe(Engine::TypeBuilder<StaticEnemyController>& t) {
    t.Base<EnemyBase>();
}

void StaticEnemyController::ActivateEnemy(Engine::Transform& player) {
    SetActiveFor(player);
}

void StaticEnemyController::Activate(int hitCount) {
    if (IsDead()) return;
    // Even a single hit makes it a ragdoll; the count below decides only whether it also dies.
    if (physicController) physicController->ActivatePhysic();
    if (AddHits(hitCount)) {
        Blame("Rope", "");
        DieOf("Rope");
    }
}

void StaticEnemyController::ActivatePhysic() {
    if (IsDead() || !physicController) return;
    physicController->ActivatePhysic();
}

void StaticEnemyController::ActivateFire() {
    if (IsDead() || !fireController) return;
    fireController->ActivateFire();
}

void StaticEnemyController::DeactivateFire() {
    if (IsDead() || !fireController) return;
    fireController->Deactivate();
}

void StaticEnemyController::ActivateElectric() {
    if (IsDead()) return;
    if (electricController) electricController->ActivateElectric();
    // Ropes come off whether or not an electric effect is assigned.
    RaiseRemoveRopes();
}

void StaticEnemyController::ActivateShock(int hitCount) {
    if (IsDead()) return;
    AddHits(hitCount);
    // Judges this shock alone: a hitCount of MaxHitCount or more kills, while one less is weak
    // whatever the total so far. The hits are still added for later ropes.
    if (hitCount > MaxHitCount - 1) {
        DieOf("ElectricShock");
        return;
    }
    // It has no walk to slow down: the shock is only seen.
    if (shockController) shockController->ActivateShock({});
}

void StaticEnemyController::ActivateDeadlyShock() {
    if (IsDead() || !shockController) return;
    shockController->ActivateDeadlyShock();
}

void StaticEnemyController::DeactivateDeadlyShock() {
    if (IsDead() || !shockController) return;
    shockController->Deactivate();
}

void StaticEnemyController::ActivateIce() {
    if (IsDead()) return;
    // Physics takes over before the stun starts, and either step works without the other's
    // controller.
    if (physicController) physicController->ActivatePhysic();
    if (iceController) iceController->ActivateStun();
}

void StaticEnemyController::SetDamage() {
    if (IsDead()) return;
    // No cause of death is passed on here, in contrast to SetElectricDamage.
    Die();
}

void StaticEnemyController::SetElectricDamage() {
    if (IsDead()) return;
    DieOf("Electricity");
}

void StaticEnemyController::ConnectWithTrampoline(Engine::Vector3 direction) {
    if (IsDead()) return;
    // A trampoline does not kill this enemy as it does the robots; the controller gets the
    // direction, and the ropes are released.
    if (connectWithTrampolineController) connectWithTrampolineController->ConnectWithTrampoline(direction);
    RaiseRemoveRopes();
}

void StaticEnemyController::OnRevive() {
    // Those not yet activated, and those already ragdolls, are left as they are.
    if (IsDead() || !IsActive() || PhysicIsActive()) return;
    FlingAlongPlayer();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
