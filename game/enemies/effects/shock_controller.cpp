/*
 * Flickers the body and shows arcs on it, either in passing or with a lethal timer behind them.
 * `isEffectActive` covers one run of the flicker, while `isDeadly` tells its end callback to leave
 * the arcs on.
 */
#include "game/enemies/effects/shock_controller.h"

#include "engine/reflection/type_builder.h"
#include "game/enemies/effects/electric_flicker.h"
#include "game/enemies/effects/shock_arcs.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

void ShockController::Describe(Engine::TypeBuilder<ShockController>& t) {
    t.Field("electricityVfx", &ShockController::electricityVfx).Base<StatusEffect>();
}

void ShockController::ActivateShock(const std::function<void(float)>& callback) {
    ActivateShockEffect();
    if (callback) callback(Multiplier);
}

void ShockController::ActivateShockEffect() {
    if (isEffectActive) return;
    isEffectActive = true;
    ShockArcs::Show(gameObject(), arcSource ? &*arcSource : nullptr);
    const Engine::Ref<ShockController> self(this);
    tween = ElectricFlicker::Play(electricityVfx.Get(), skin.Get(), Id(), [self] {
        if (!self) return;
        self->isEffectActive = false;
        // A deadly shock crackles on until it kills or is lifted.
        if (!self->isDeadly) ShockArcs::Hide(self->gameObject());
    });
}

void ShockController::ActivateDeadlyShock() {
    // From idle: a deadly shock already running starts its time over.
    Deactivate();
    // Set after `Deactivate`, which clears it, and before the flicker whose end callback reads it.
    isDeadly = true;
    ActivateShockEffect();
    StartTimer(Time);
}

void ShockController::Linger() {
    ShockArcs::Show(gameObject(), arcSource ? &*arcSource : nullptr, ShockArcs::LingerSeconds);
}

void ShockController::Deactivate() {
    // Cleared by hand because killing the tween skips its end callback; otherwise
    // `ActivateShockEffect` would stay blocked.
    isEffectActive = false;
    isDeadly = false;
    ShockArcs::Hide(gameObject());
    ClearLook(electricityVfx.Get());
    StopTimer();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
