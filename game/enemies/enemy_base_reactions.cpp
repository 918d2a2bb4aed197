// How an enemy answers the operations of the contract unless its kind answers otherwise: the
// humanoid's answers, which most kinds share in part. Each kind overrides only what it does
// differently.
#include "game/enemies/effects/connect_with_trampoline_controller.h"
#include "game/enemies/effects/electric_controller.h"
#include "game/enemies/effects/fire_controller.h"
#include "game/enemies/effects/ice_controller.h"
#include "game/enemies/effects/shock_controller.h"
#include "game/enemies/enemy_base.h"
#include "game/enemies/physic_controller.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

void EnemyBase::ActivateEnemy(Engine::Transform& playerNode) {
    SetActiveFor(playerNode);
}

void EnemyBase::Activate(int hits) {
    if (IsDead()) return;
    KnockOver();
    if (AddHits(hits)) {
        Blame("Rope", "");
        DieOf("Rope");
    }
}

void EnemyBase::ActivatePhysic() {
    if (IsDead()) return;
    KnockOver();
}

void EnemyBase::ActivateFire() {
    if (IsDead() || !fireController) return;
    fireController->ActivateFire();
}

void EnemyBase::DeactivateFire() {
    if (IsDead() || !fireController) return;
    fireController->Deactivate();
}

void EnemyBase::ActivateElectric() {
    if (IsDead()) return;
    if (electricController) electricController->ActivateElectric();
    RaiseRemoveRopes();
}

void EnemyBase::ActivateShock(int hits) {
    if (IsDead()) return;
    // The count grows, but only the shock's own strength kills at once.
    AddHits(hits);
    if (hits > MaxHitCount - 1) {
        DieOf("ElectricShock");
        // Killed at once, the body still crackles a moment as it flies apart.
        if (shockController) shockController->Linger();
        return;
    }
    OnWeakShock();
}

void EnemyBase::ActivateDeadlyShock() {
    if (IsDead() || !shockController) return;
    shockController->ActivateDeadlyShock();
}

void EnemyBase::DeactivateDeadlyShock() {
    if (IsDead() || !shockController) return;
    shockController->Deactivate();
}

void EnemyBase::ActivateIce() {
    if (IsDead()) return;
    KnockOver();
    if (iceController) iceController->ActivateStun();
}

void EnemyBase::SetDamage() {
    if (IsDead()) return;
    Die();
}

void EnemyBase::SetElectricDamage() {
    if (IsDead()) return;
    DieOf("Electricity");
}

void EnemyBase::ConnectWithTrampoline(Engine::Vector3 direction) {
    if (IsDead()) return;
    if (connectWithTrampolineController) connectWithTrampolineController->ConnectWithTrampoline(direction);
    RaiseRemoveRopes();
}

void EnemyBase::OnWeakShock() {
    // Without a walk to slow down the shock is only seen.
    if (shockController) shockController->ActivateShock({});
}

void EnemyBase::KnockOver() {
    StopMove();
    if (physicController) physicController->ActivatePhysic();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
