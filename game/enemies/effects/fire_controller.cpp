/*
 * Sets an enemy alight with flames and a gradual darkening, and raises the death event when the
 * timer runs out. Only ActivateFire sets the burning flag and starts the timer; ActivateFireEffect
 * gives the look alone and can be repeated.
 */
#include "game/enemies/effects/fire_controller.h"

#include "engine/reflection/type_builder.h"
#include "game/enemies/effects/body_tint.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

void FireController::Describe(Engine::TypeBuilder<FireController>& t) {
    t.Field("fireVfx", &FireController::fireVfx).Field("skin", &FireController::skin);
}

void FireController::ActivateFire() {
    if (isActive) return;
    ActivateFireEffect();
    isActive = true;
    timerSequence = StartSequence(Timer());
}

void FireController::ActivateFireEffect() {
    if (fireVfx) fireVfx->Play();
    // A second call (the boss burns again) replaces the darkening rather than racing it.
    tween.Kill();
    tween = BodyTint::To(skin.Get(), Tint, TintTime, Id());
}

// The burning flag stays set, so the flames go on without killing and ActivateFire does nothing
// until Deactivate.
void FireController::DeactivateTimer() {
    StopSequence(timerSequence);
}

void FireController::Deactivate() {
    isActive = false;
    if (fireVfx) fireVfx->Stop();
    // The darkening must be dead before white is laid, or its next step would overwrite it.
    tween.Kill();
    BodyTint::Set(skin.Get(), BodyTint::White);
    StopSequence(timerSequence);
}

void FireController::OnDestroy() {
    tween.Kill();
    StopSequence(timerSequence);
}

Engine::Sequence FireController::Timer() {
    co_await Engine::WaitSeconds(Time);
    die();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
