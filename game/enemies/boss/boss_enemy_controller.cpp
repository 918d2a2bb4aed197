/*
 * Runs the boss through a cycle of walking, falling and getting up until its health is gone.
 * `ActivateEnemy` starts the walk, whose arrival triggers the attack animation. A costly blow goes
 * through `LosePoint`, and `Fall` turns the body into a ragdoll and starts `GetUpCheck`, which
 * hands over to the get-up once the body is at rest; its callback starts the walk again. Fire, ice
 * and the deadly shock are only passed to their effect controllers and leave the health alone.
 */
#include "game/enemies/boss/boss_enemy_controller.h"

#include "engine/physics/rigidbody.h"
#include "engine/reflection/type_builder.h"
#include "engine/render/texture.h"
#include "game/enemies/animation_controller.h"
#include "game/enemies/effects/electric_controller.h"
#include "game/enemies/effects/fire_controller.h"
#include "game/enemies/effects/ice_controller.h"
#include "game/enemies/effects/shock_controller.h"
#include "game/enemies/get_up_controller.h"
#include "game/enemies/move_controller.h"
#include "game/enemies/physic_controller.h"
#include "game/session/hud_hooks.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using UI::HudHooks;

void BossEnemyController::Describe(Engine::TypeBuilder<BossEnemyController>& t) {
    t.Field("animationController", &BossEnemyController::animationController)
        .Field("getUpController", &BossEnemyController::getUpController)
        .Field("moveController", &BossEnemyController::moveController)
        .Field("deadTexture", &BossEnemyController::deadTexture)
        .Base<EnemyBase>();
}

void BossEnemyController::Start() {
    EnemyBase::Start();
    SetDeadTexture(deadTexture.Get());
}

void BossEnemyController::ActivateEnemy(Engine::Transform& player) {
    SetActiveFor(player);
    if (!moveController) return;
    moveController->SetTarget(&player);
    moveController->ActivateMove(ArrivalAction());
}

// The bar is updated before the death is handled. From 5 points, the first loss leaves 4 and shows
// 0.8; the casts keep the division from being cut to a whole number.
bool BossEnemyController::LosePoint(const char* cause) {
    --healthPoints;
    HudHooks::UpdateHpPanelAction(static_cast<float>(healthPoints) / static_cast<float>(MaxHealthPoints));
    if (healthPoints > 0) return false;
    DieOf(cause);
    return true;
}

void BossEnemyController::Activate(int hitCount) {
    if (IsDead()) return;
    // Rope hits pile up quietly: only the fourth costs a point.
    if (!AddHits(hitCount)) return;
    ClearHits();
    // The point is taken first, so a boss killed by this blow doesn't start a new get-up check.
    if (!LosePoint("Rope")) Fall();
}

void BossEnemyController::ActivateFire() {
    if (IsDead() || !fireController) return;
    fireController->ActivateFireEffect();
}

void BossEnemyController::ActivateElectric() {
    SetElectricDamage();
}

void BossEnemyController::ActivateShock(int hitCount) {
    if (IsDead()) return;
    // Weak shocks fill the same hit counter as ropes, but the result is ignored here: only the
    // size of this one shock decides whether it costs a point.
    AddHits(hitCount);
    if (hitCount < MaxHitCount) {
        if (shockController)
            shockController->ActivateShock([this](float multiplier) { OnShockCallback(multiplier); });
        return;
    }
    // A strong shock costs a point without knocking the boss over.
    ClearHits();
    if (LosePoint("ElectricShock") && shockController) shockController->Linger();
}

void BossEnemyController::ActivateDeadlyShock() {
    if (IsDead() || !shockController) return;
    shockController->ActivateShockEffect();
}

void BossEnemyController::ActivateIce() {
    if (IsDead() || !iceController) return;
    iceController->ActivateIceEffect();
}

void BossEnemyController::SetDamage() {
    if (IsDead()) return;
    if (!LosePoint(nullptr)) Fall();
}

void BossEnemyController::SetElectricDamage() {
    if (IsDead()) return;
    if (shockController) shockController->ActivateShockEffect();
    // Here the fall comes before the loss of the point, so a fatal touch still leaves a ragdoll.
    // The check that `Fall` starts is stopped again in `OnDie`.
    Fall();
    // Killed at the touch, it crackles on a moment.
    if (LosePoint("Electricity") && shockController) shockController->Linger();
}

void BossEnemyController::Fall() {
    // A new blow drops the running check, so the wait starts over. The walk and the get-up are
    // stopped before the ragdoll takes over, as they would otherwise go on moving a fallen body.
    StopSequence(getUpCheck);
    RaiseRemoveRopes();
    StopMove();
    if (getUpController) getUpController->DeactivateGetUp();
    // Already a ragdoll, it stays one and its death check keeps measuring from where it fell.
    if (physicController) physicController->ActivatePhysic();
    getUpCheck = StartSequence(GetUpCheck());
}

Engine::Sequence BossEnemyController::GetUpCheck() {
    // A body that has just been knocked over may still be slow, so speed is not tested during the
    // first second. After that it is tested every 0.2 seconds: a boss that comes to rest after 1.3
    // seconds passes the test at about 1.4.
    co_await Engine::WaitSeconds(WaitingTimeBeforeGetUp);
    while (true) {
        Engine::Rigidbody* main = physicController ? physicController->MainBody() : nullptr;
        // Without a main body there is nothing to measure, and the boss goes straight on to
        // getting up.
        if (!main || main->Velocity().Magnitude() < RestSpeed) break;
        co_await Engine::WaitSeconds(RestCheckInterval);
    }
    if (physicController) physicController->DeactivatePhysic();
    if (getUpController)
        getUpController->ActivateGetUp([self = Engine::Ref<BossEnemyController>(this)] {
            if (self) self->OnGetUpCallback();
        });
}

void BossEnemyController::OnGetUpCallback() {
    // The boss may have died while getting up, and a dead one must not walk.
    if (IsDead() || !moveController) return;
    moveController->ActivateMove(ArrivalAction());
}

void BossEnemyController::OnDeathTold() {
    // Empties the bar whatever points are left, which covers a death that didn't come through
    // `LosePoint`.
    HudHooks::UpdateHpPanelAction(0);
}

void BossEnemyController::OnDie() {
    StopSequence(getUpCheck);
    StopMove();
    if (getUpController) getUpController->DeactivateGetUp();
}

void BossEnemyController::OnRevive() {
    if (IsDead() || !IsActive() || PhysicIsActive()) return;
    // `Fall` comes first so that the body is a ragdoll when it receives its velocity, 50 units a
    // second in the direction the player faces.
    Fall();
    Engine::Rigidbody* main = physicController ? physicController->MainBody() : nullptr;
    if (main && Player()) main->SetVelocity(Player()->Forward() * 50.0f);
}

void BossEnemyController::OnGameStateChanged(GameState state) {
    if (state != GameState::LevelFailed || IsDead() || PhysicIsActive()) return;
    StopMove();
}

void BossEnemyController::StopMove() {
    if (moveController) moveController->DeactivateMove();
}

std::function<void()> BossEnemyController::ArrivalAction() {
    // The walk may end after the boss is gone, so the action holds a `Ref` and tests it.
    return [self = Engine::Ref<BossEnemyController>(this)] {
        if (self) self->MoveCallback();
    };
}

void BossEnemyController::MoveCallback() {
    if (animationController) animationController->Attack();
}

void BossEnemyController::OnShockCallback(float multiplier) {
    if (!moveController) return;
    moveController->ChangeSpeed(multiplier);
    // The new speed is stored even for a boss on the ground, but only a standing one is sent
    // walking; a fallen one starts from `OnGetUpCallback`.
    if (!PhysicIsActive()) moveController->ActivateMove(ArrivalAction());
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
