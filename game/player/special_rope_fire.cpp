/*
 * Adds fire to the base rope's hit counting. The first hit ignites an enemy or activates a gas
 * bottle; the second ties the ends through `ConnectEnds` and, with a living enemy on either end,
 * starts a sequence that waits for the ends to close in before it blasts. `enemy` and
 * `timerActivated`, set together at the first hit, tell `OnDestroy` whose fire to put out.
 */
#include "game/player/special_rope_fire.h"

#include "engine/reflection/type_builder.h"
#include "game/obstacles/death_cause.h"
#include "game/obstacles/vfx_manager.h"
#include "game/player/end_of_rope_controller.h"
#include "game/player/special_rope_targets.h"

namespace Vantle::Scripts::Game::Controllers::Player {

void SpecialRopeFire::Describe(Engine::TypeBuilder<SpecialRopeFire>& t) {
    t.template Base<RopeController>();
}

void SpecialRopeFire::CheckIfCanActivateEndsOfRope(ActiveObject* activeObject) {
    const int hits = AddHit();
    if (hits == 1) FirstHit(activeObject);
    if (hits < 2) return;
    ConnectEnds();
    Connect();
}

void SpecialRopeFire::FirstHit(ActiveObject* activeObject) {
    if (!activeObject) return;
    if (IsGasBottle(activeObject)) {
        // The bottle gets the rope's damage here instead of waiting for `ConnectEnds`, which needs
        // the second hit.
        if (auto* first = EndOfRopeControllerFirst()) first->ActivateHitTarget(damage);
        return;
    }
    if (Enemy::IEnemy* hit = EnemyOf(activeObject)) {
        enemy = hit;
        hit->Blame("Fire", Kind());
        hit->ActivateFire();
        timerActivated = true;
    }
}

void SpecialRopeFire::Connect() {
    Enemy::IEnemy* a = EnemyOf(EndOfRopeControllerFirst());
    Enemy::IEnemy* b = EnemyOf(EndOfRopeControllerSecond());
    // Judged once, at the moment of connection: a rope between plain objects or dead enemies gets
    // no blast.
    if ((a && !a->IsDead()) || (b && !b->IsDead())) StartSequence(CheckDistanceForBigExplosion());
}

Engine::Sequence SpecialRopeFire::CheckDistanceForBigExplosion() {
    // The condition is made before the wait: a lambda inside the co_await expression would be kept
    // in the coroutine's frame, a type without linkage there (GCC's -Wsubobject-linkage).
    std::function<bool()> closeEnough = [this] {
        auto* first = EndOfRopeControllerFirst();
        auto* second = EndOfRopeControllerSecond();
        return first && second &&
               Engine::Vector3::Distance(first->transform().Position(), second->transform().Position()) <
                   ExplosionDistance;
    };
    // The condition is true only with both ends present, and the unchecked reads of them below
    // lean on that.
    co_await Engine::WaitUntil(std::move(closeEnough));
    const Engine::Vector3 center = (EndOfRopeControllerFirst()->transform().Position() +
                                    EndOfRopeControllerSecond()->transform().Position()) *
                                   0.5f;
    for (Enemy::IEnemy* caught : EnemiesWithin(center, ExplosionRadius)) {
        caught->Blame("Explosion", Kind());
        caught->SetDamage();
    }
    Managers::VfxManager::ExplosionFire(center);
}

std::string SpecialRopeFire::Kind() const {
    return Obstacles::KindName(gameObject().Name());
}

void SpecialRopeFire::OnDestroy() {
    // A second hit makes `HitCount()` 2, so a connected rope leaves its enemy burning when it
    // goes.
    if (Enemy::IEnemy* burning = enemy.Get(); burning && HitCount() <= 1 && timerActivated)
        burning->DeactivateFire();
}

}  // namespace Vantle::Scripts::Game::Controllers::Player
