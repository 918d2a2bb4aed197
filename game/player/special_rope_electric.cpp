/*
 * Reacts to a rope's two hits in turn: the first may start a shock on an enemy, and the second
 * ties the ends, then looks at what both hold to choose a blast, a double electrocution or
 * nothing. `FirstHit` leaves its enemy in `enemyController` and sets `timerActivated`; `OnDestroy`
 * reads both to decide whether a shock must be lifted.
 */
#include "game/player/special_rope_electric.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/transform.h"
#include "game/obstacles/death_cause.h"
#include "game/obstacles/tesla.h"
#include "game/obstacles/vfx_manager.h"
#include "game/player/end_of_rope_controller.h"
#include "game/player/special_rope_targets.h"

namespace Vantle::Scripts::Game::Controllers::Player {

namespace {
/// What one end of the rope holds at connection: an enemy, a pylon, or neither.
struct EndHold {
    Enemy::IEnemy* enemy = nullptr;
    bool tesla = false;
    bool LivingEnemy() const { return enemy && !enemy->IsDead(); }
};

// An attachable object takes precedence, so a pylon is looked for only where the end sits on a
// static transform. A null end gives an empty hold, so a true `tesla` also proves that the end
// exists, and `Connect` relies on that when it reads the end's position.
EndHold HoldOf(const EndOfRopeController* end) {
    EndHold hold;
    if (!end) return hold;
    if (end->GetActiveObject()) {
        hold.enemy = EnemyOf(end->GetActiveObject());
    } else if (Engine::Transform* plain = end->StaticObjectTransform()) {
        hold.tesla = plain->gameObject().GetComponentInParent<Obstacles::Tesla>() != nullptr;
    }
    return hold;
}
}  // namespace

void SpecialRopeElectric::Describe(Engine::TypeBuilder<SpecialRopeElectric>& t) {
    t.template Base<RopeController>();
}

void SpecialRopeElectric::CheckIfCanActivateEndsOfRope(ActiveObject* activeObject) {
    const int hits = AddHit();
    if (hits == 1) FirstHit(activeObject);
    if (hits < 2) return;
    ConnectEnds();
    Connect();
}

void SpecialRopeElectric::FirstHit(ActiveObject* activeObject) {
    Enemy::IEnemy* hit = EnemyOf(activeObject);
    if (!hit) return;
    enemyController = hit;
    hit->Blame("ElectricShock", Kind());
    hit->ActivateDeadlyShock();
    timerActivated = true;
}

void SpecialRopeElectric::Connect() {
    EndOfRopeController* firstEnd = EndOfRopeControllerFirst();
    EndOfRopeController* secondEnd = EndOfRopeControllerSecond();
    const EndHold first = HoldOf(firstEnd);
    const EndHold second = HoldOf(secondEnd);
    if (first.LivingEnemy() && second.tesla) {
        ExplodeElectricity(secondEnd->transform().Position());
    } else if (second.LivingEnemy() && first.tesla) {
        ExplodeElectricity(firstEnd->transform().Position());
    } else if (first.enemy && second.enemy && first.enemy != second.enemy) {
        // A rope between two parts of the same enemy fails the inequality above and electrocutes
        // nobody.
        for (Enemy::IEnemy* tied : {first.enemy, second.enemy}) {
            tied->Blame("Electricity", Kind());
            tied->ActivateElectric();
        }
    }
}

void SpecialRopeElectric::ExplodeElectricity(Engine::Vector3 position) {
    Managers::VfxManager::ExplosionElectric(position);
    for (Enemy::IEnemy* caught : EnemiesWithin(position, ExplosionRadius)) {
        // The blast names the pylon as the source of the harm, while the other shocks here name
        // the rope through `Kind()`.
        caught->Blame("ElectricShock", "Tesla");
        caught->ActivateShock(damage);
    }
}

std::string SpecialRopeElectric::Kind() const {
    return Obstacles::KindName(gameObject().Name());
}

void SpecialRopeElectric::OnDestroy() {
    // One hit or none means the second end never stuck; from the second hit on, the shock stays.
    // The reference is empty when the first end struck no enemy.
    if (Enemy::IEnemy* shocked = enemyController.Get(); shocked && HitCount() <= 1 && timerActivated)
        shocked->DeactivateDeadlyShock();
}

}  // namespace Vantle::Scripts::Game::Controllers::Player
