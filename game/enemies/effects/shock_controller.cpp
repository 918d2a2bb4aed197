#include "game/enemies/effects/shock_controller.h"

#include "engine/reflection/type_builder.h"
#include "game/enemies/effects/electric_flicker.h"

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
    const Engine::Ref<ShockController> self(this);
    tween = ElectricFlicker::Play(electricityVfx.Get(), skin.Get(), Id(), [self] {
        if (self) self->isEffectActive = false;
    });
}

void ShockController::ActivateDeadlyShock() {
    // From idle: a deadly shock already running starts its time over.
    Deactivate();
    ActivateShockEffect();
    StartTimer(Time);
}

void ShockController::Deactivate() {
    isEffectActive = false;
    ClearLook(electricityVfx.Get());
    StopTimer();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
