/*
 * Burns a body in two strengths: the look alone, or the look plus a lethal timer that `isActive`
 * keeps from restarting.
 */
#include "game/enemies/effects/fire_controller.h"

#include "engine/reflection/type_builder.h"
#include "game/enemies/effects/body_tint.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

void FireController::Describe(Engine::TypeBuilder<FireController>& t) {
    t.Field("fireVfx", &FireController::fireVfx).Base<StatusEffect>();
}

void FireController::ActivateFire() {
    if (isActive) return;
    ActivateFireEffect();
    isActive = true;
    StartTimer(Time);
}

void FireController::ActivateFireEffect() {
    if (fireVfx) fireVfx->Play();
    // A second call (the boss burns again) replaces the darkening rather than racing it.
    tween.Kill();
    tween = BodyTint::To(skin.Get(), Tint, TintTime, Id());
}

// Leaves `isActive` set, so `ActivateFire` does nothing until `Deactivate` clears it.
void FireController::DeactivateTimer() {
    StopTimer();
}

void FireController::Deactivate() {
    // With the flag cleared, a later `ActivateFire` gets its full two seconds.
    isActive = false;
    ClearLook(fireVfx.Get());
    StopTimer();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
