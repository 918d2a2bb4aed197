/*
 * Electrocutes an enemy: a flicker plays while the ragdoll is held kinematic, and the death event
 * follows after a delay. The flicker and the lethal timer have separate flags, so the flicker can
 * also be shown alone, and an electrocution that begins during one lets it run on. Deactivate
 * undoes both and releases the bodies.
 */
#include "game/enemies/effects/electric_controller.h"

#include "engine/physics/rigidbody.h"
#include "engine/reflection/type_builder.h"
#include "game/enemies/effects/body_tint.h"
#include "game/enemies/effects/electric_flicker.h"
#include "game/enemies/physic_controller.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

void ElectricController::Describe(Engine::TypeBuilder<ElectricController>& t) {
    t.Field("electricityVfx", &ElectricController::electricityVfx)
        .Field("skin", &ElectricController::skin)
        .Field("physicController", &ElectricController::physicController);
}

void ElectricController::ActivateElectric() {
    if (isActive) return;
    isActive = true;
    ShowElectricEffect();
    timerSequence = StartSequence(Timer());
}

void ElectricController::ShowElectricEffect() {
    if (isEffectActive) return;
    isEffectActive = true;
    // The callback runs long after this call returns, so it holds a Ref it can test instead of a
    // bare this.
    const Engine::Ref<ElectricController> self(this);
    tween = ElectricFlicker::Play(electricityVfx.Get(), skin.Get(), Id(), [self] {
        if (self) self->isEffectActive = false;
    });
}

void ElectricController::Deactivate() {
    isActive = false;
    // A killed tween does not run its end callback, so the flag is cleared by hand; left set, it
    // would block later flickers.
    isEffectActive = false;
    if (electricityVfx) electricityVfx->Stop();
    // Killed before white is laid, so the tween has no further step that could tint the body
    // again.
    tween.Kill();
    BodyTint::Set(skin.Get(), BodyTint::White);
    StopSequence(timerSequence);
    if (!physicController) return;
    for (const auto& body : physicController->RigidBodies)
        if (body) body->SetIsKinematic(false);
}

void ElectricController::OnDestroy() {
    tween.Kill();
    StopSequence(timerSequence);
}

Engine::Sequence ElectricController::Timer() {
    if (physicController) {
        physicController->ActivatePhysic();
        // The body stiffens in the pose it has.
        for (const auto& body : physicController->RigidBodies) {
            if (!body) continue;
            body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousSpeculative);
            body->SetIsKinematic(true);
        }
    }
    co_await Engine::WaitSeconds(Time);
    // The electrocuted flag is still set here, so further calls to ActivateElectric do nothing
    // until Deactivate.
    die();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
