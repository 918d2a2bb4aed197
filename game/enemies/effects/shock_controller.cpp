/*
 * Shows electric shocks on an enemy and times the lethal kind. A passing shock plays the flicker
 * and reports a speed multiplier, leaving any lethal timer untouched. A deadly shock resets
 * everything first, then starts flicker and timer together.
 */
#include "game/enemies/effects/shock_controller.h"

#include "engine/reflection/type_builder.h"
#include "game/enemies/effects/body_tint.h"
#include "game/enemies/effects/electric_flicker.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

void ShockController::Describe(Engine::TypeBuilder<ShockController>& t) {
    t.Field("electricityVfx", &ShockController::electricityVfx).Field("skin", &ShockController::skin);
}

void ShockController::ActivateShock(const std::function<void(float)>& callback) {
    ActivateShockEffect();
    if (callback) callback(Multiplier);
}

void ShockController::ActivateShockEffect() {
    if (isEffectActive) return;
    isEffectActive = true;
    const Engine::Ref<ShockController> self(this);
    tween = ElectricFlicker::Play(electricityVfx.Get(), skin.Get(), Id(), [self] {
        if (self) self->isEffectActive = false;
    });
}

// The reset also clears the flicker flag, without which a running flicker would suppress the new
// one. A shock renewed after 1.5 s kills at 3.5 s, not at 2 s.
void ShockController::ActivateDeadlyShock() {
    // From idle: a deadly shock already running starts its time over.
    Deactivate();
    ActivateShockEffect();
    timerSequence = StartSequence(Timer());
}

void ShockController::Deactivate() {
    // Cleared here because killing the tween skips the callback that would do it.
    isEffectActive = false;
    if (electricityVfx) electricityVfx->Stop();
    BodyTint::Set(skin.Get(), BodyTint::White);
    tween.Kill();
    StopSequence(timerSequence);
}

void ShockController::OnDestroy() {
    tween.Kill();
    StopSequence(timerSequence);
}

Engine::Sequence ShockController::Timer() {
    co_await Engine::WaitSeconds(Time);
    die();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
