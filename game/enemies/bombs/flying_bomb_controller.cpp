/*
 * Carries a bomb to one of two ends. After launch a tween moves it to its target, and arriving
 * there fails the level; if the `int` overload of `Activate` comes first, the tween is killed,
 * physics takes the body and the next collision runs `Explode`. `isActive` separates the two
 * phases, so a contact during the flight does nothing. Both ends, the shooter's death and a failed
 * level meet in `Remove`, where `gone` lets the teardown run once.
 */
#include "game/enemies/bombs/flying_bomb_controller.h"

#include <algorithm>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "engine/tween/rotate_tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/enemies/body_controller.h"
#include "game/obstacles/vfx_manager.h"
#include "game/session/enemy.h"
#include "game/session/play_events.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

using Engine::Vector3;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

namespace {
// Subscribing and unsubscribing both build their handler here, so that `-=` is given the same
// object and method that `+=` was.
auto StateHandler(FlyingBombController* self, void (FlyingBombController::*method)(GameState)) {
    return Engine::Handler<void, GameState>::Method(self, method);
}
}  // namespace

void FlyingBombController::Describe(Engine::TypeBuilder<FlyingBombController>& t) {
    t.Field("rigidbody", &FlyingBombController::rigidbody).Field("moveTime", &FlyingBombController::moveTime);
}

void FlyingBombController::Awake() {
    GameStateManager::OnGameStateChange += StateHandler(this, &FlyingBombController::OnGameStateChanged);
}

void FlyingBombController::OnDestroy() {
    GameStateManager::OnGameStateChange -= StateHandler(this, &FlyingBombController::OnGameStateChanged);
    ForgetShooter();
    flight.Kill();
    ActiveObject::OnDestroy();
}

void FlyingBombController::Activate(Vector3 target, IEnemy& shooter) {
    enemy = &shooter;
    shooter.AddEnemyDie(IEnemy::EnemyDieHandler::Method(this, &FlyingBombController::DeactivateBomb));
    flight = Engine::TweenManager::CreateSequence();
    // Linear easing keeps the speed constant. The spin is inserted at time 0, so it runs beside
    // the move and not after it: at the default 3 seconds, 720 degrees make 240 degrees a second.
    flight.Append(Engine::TransformTweens::Move(transform(), target, moveTime).SetEase(Engine::Ease::Linear));
    // Two whole turns about its own x axis on the way.
    flight.Insert(0, Engine::TransformTweens::Rotate(transform(), {720, 0, 0}, moveTime,
                                                     Engine::RotateMode::LocalAxisAdd)
                         .SetEase(Engine::Ease::Linear));
    // The callback holds a `Ref` and tests it, so a completion that outlives the bomb does
    // nothing.
    const Engine::Ref<FlyingBombController> self(this);
    flight.OnComplete([self] {
        if (self) self->Arrived();
    });
}

void FlyingBombController::Arrived() {
    if (gone) return;
    // The state is read before it is set below; the other way round, the defeat would never be
    // reported.
    if (GameStateManager::CurrentState() != GameState::LevelFailed) PlayEvents::PlayerDefeated("FlyingBomb");
    GameStateManager::SetCurrentState(GameState::LevelFailed);
    Managers::VfxManager::Explosion(transform().Position());
    Remove();
}

void FlyingBombController::Activate(int damage) {
    (void)damage;
    if (isActive || gone) return;
    isActive = true;
    // The tween has to stop before the body turns dynamic, or both would drive the same transform.
    flight.Kill();
    if (rigidbody) rigidbody->SetIsKinematic(false);
}

void FlyingBombController::OnCollisionEnter(const Engine::Collision& collision) {
    (void)collision;
    if (isActive && !gone) Explode();
}

void FlyingBombController::Explode() {
    const Vector3 centre = rigidbody ? rigidbody->Position() : transform().Position();
    std::vector<IEnemy*> hit;
    for (Engine::Collider* c :
         Engine::Physics::OverlapSphere(centre, BlastRadius, Engine::Physics::AllLayers)) {
        auto* part = c ? c->GetComponent<BodyController>() : nullptr;
        IEnemy* e = part ? part->Enemy() : nullptr;
        if (e && std::find(hit.begin(), hit.end(), e) == hit.end()) hit.push_back(e);
    }
    // Each enemy once, however many of its parts the blast reaches; the shooter too when it is close.
    std::vector<Engine::Ref<IEnemy>> targets(hit.begin(), hit.end());
    // The targets are held as `Ref`s because damage to one enemy may destroy another later in the
    // list. If the shooter is hit and dies, its event may already call `Remove`; the call at the
    // end then returns at once.
    for (const auto& e : targets) {
        if (!e) continue;
        e->Blame("Explosion", "Flying Bomb");
        e->SetDamage();
    }
    Managers::VfxManager::ExplosionFire(centre);
    Remove();
}

void FlyingBombController::Remove() {
    if (gone) return;
    // Set before the steps below, so that a call coming back in through an event finds the work
    // already claimed.
    gone = true;
    flight.Kill();
    ForgetShooter();
    Engine::Destroy(&gameObject());
    DeactivateRopes();
}

void FlyingBombController::OnGameStateChanged(GameState state) {
    if (state == GameState::LevelFailed) Remove();
}

void FlyingBombController::DeactivateBomb(IEnemy&) {
    Remove();
}

// Runs from both `Remove` and `OnDestroy`; clearing `enemy` makes the second call do nothing.
void FlyingBombController::ForgetShooter() {
    if (IEnemy* shooter = enemy.Get())
        shooter->RemoveEnemyDie(IEnemy::EnemyDieHandler::Method(this, &FlyingBombController::DeactivateBomb));
    enemy = nullptr;
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
