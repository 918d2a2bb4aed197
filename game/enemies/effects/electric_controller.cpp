/*
 * Plays an electrocution as two layers with a flag each: the visible flicker with its arcs, which
 * can run alone, and the lethal state, which adds a timer and a stiffened ragdoll.
 * `ActivateElectric` starts both, and `Deactivate` undoes both. An arc source has to be named
 * before the electrocution starts, since `ArcFrom` is ignored afterwards.
 */
#include "game/enemies/effects/electric_controller.h"

#include "engine/physics/rigidbody.h"
#include "engine/reflection/type_builder.h"
#include "game/enemies/effects/electric_flicker.h"
#include "game/enemies/physic_controller.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

void ElectricController::Describe(Engine::TypeBuilder<ElectricController>& t) {
    t.Field("electricityVfx", &ElectricController::electricityVfx)
        .Base<StatusEffect>()
        .Field("physicController", &ElectricController::physicController);
}

void ElectricController::ActivateElectric() {
    if (isActive) return;
    isActive = true;
    ShowElectricEffect();
    StartTimer(Time);
}

void ElectricController::ShowElectricEffect() {
    if (isEffectActive) return;
    isEffectActive = true;
    ShockArcs::Show(gameObject(), arcSource ? &*arcSource : nullptr);
    const Engine::Ref<ElectricController> self(this);
    // When the flicker ends, only the look is cleared; `isActive` stays set, so the electrocution
    // can't start a second time before `Deactivate`.
    tween = ElectricFlicker::Play(electricityVfx.Get(), skin.Get(), Id(), [self] {
        if (!self) return;
        self->isEffectActive = false;
        ShockArcs::Hide(self->gameObject());
    });
}

void ElectricController::ArcFrom(Engine::Transform& hazard, Engine::Vector3 contact) {
    if (isActive) return;
    arcSource = ShockArcs::Source{&hazard, contact};
}

void ElectricController::Deactivate() {
    isActive = false;
    isEffectActive = false;
    // Forgotten here so that a later electrocution doesn't draw arcs from an old hazard.
    arcSource.reset();
    ShockArcs::Hide(gameObject());
    ClearLook(electricityVfx.Get());
    StopTimer();
    if (!physicController) return;
    for (const auto& body : physicController->RigidBodies)
        if (body) body->SetIsKinematic(false);
}

void ElectricController::OnTimerStart() {
    if (physicController) {
        // The ragdoll is switched on first and its bodies are made kinematic after that, which
        // holds the pose; `Deactivate` clears the flag again.
        physicController->ActivatePhysic();
        // The body stiffens in the pose it has.
        for (const auto& body : physicController->RigidBodies) {
            if (!body) continue;
            body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousSpeculative);
            body->SetIsKinematic(true);
        }
    }
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
