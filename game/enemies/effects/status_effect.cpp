/*
 * Ends the tint tween and lethal timer that the effects share.
 */
#include "game/enemies/effects/status_effect.h"

#include "engine/reflection/type_builder.h"
#include "game/enemies/effects/body_tint.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

void StatusEffect::Describe(Engine::TypeBuilder<StatusEffect>& t) {
    t.Field("skin", &StatusEffect::skin);
}

void StatusEffect::ClearLook(Engine::ParticleSystem* vfx) {
    if (vfx) vfx->Stop();
    // Killed before the white is set, or the running tween could tint the body again.
    tween.Kill();
    BodyTint::Set(skin.Get(), BodyTint::White);
}

void StatusEffect::OnDestroy() {
    tween.Kill();
}

void LethalStatusEffect::StartTimer(float seconds) {
    // Replaces the handle without stopping an earlier sequence, so a running timer must be stopped
    // before this call.
    timerSequence = StartSequence(Timer(seconds));
}

void LethalStatusEffect::OnDestroy() {
    StatusEffect::OnDestroy();
    StopTimer();
}

Engine::Sequence LethalStatusEffect::Timer(float seconds) {
    OnTimerStart();
    co_await Engine::WaitSeconds(seconds);
    die();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
