/*
 * Freezes a body's look and, for a stun, strips the ragdoll down to its first rigid body.
 * `ActivateStun` records each stripped bone in `transforms`; `DeactivateStun` walks that list to
 * rebuild bodies and proxies, then empties it. With five live bodies, four bones are recorded and
 * one body stays; the thaw appends four again.
 */
#include "game/enemies/effects/ice_controller.h"

#include "engine/physics/rigidbody.h"
#include "engine/reflection/type_builder.h"
#include "engine/rope/rope_rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_graph.h"
#include "game/enemies/effects/body_tint.h"
#include "game/enemies/physic_controller.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

void IceController::Describe(Engine::TypeBuilder<IceController>& t) {
    t.Field("iceVfx", &IceController::iceVfx)
        .Base<StatusEffect>()
        .Field("physicController", &IceController::physicController);
}

void IceController::ActivateIceEffect() {
    if (isActive) return;
    isActive = true;
    if (iceVfx) iceVfx->Play();
    tween = BodyTint::To(skin.Get(), Tint, TintTime, Id());
}

void IceController::ActivateStun() {
    ActivateIceEffect();
    if (!physicController) return;
    PhysicController& physic = *physicController;
    physic.RemoveJoints();
    if (physic.RigidBodies.empty()) return;
    // Held by value, because `assign` below rewrites the very list this element comes from. On a
    // repeated stun the list has one entry, so the loop is skipped and `transforms` keeps its
    // bones.
    const Engine::Ref<Engine::Rigidbody> first = physic.RigidBodies.front();
    for (std::size_t i = 1; i < physic.RigidBodies.size(); ++i) {
        Engine::Rigidbody* body = physic.RigidBodies[i].Get();
        if (!body) continue;
        Engine::GameObject& bone = body->gameObject();
        transforms.emplace_back(&bone.transform());
        // The proxy on the bone itself: the lists are parallel only while every body has one.
        if (auto* proxy = bone.GetComponent<Engine::RopeRigidbody>()) Engine::Destroy(proxy);
        // The bone was recorded first, since the thaw can reach it only through its transform.
        Engine::Destroy(body);
    }
    // Both lists keep only the first body, so that a thaw appends to them in step.
    physic.RigidBodies.assign(1, first);
    Engine::RopeRigidbody* firstProxy =
        first ? first->gameObject().GetComponent<Engine::RopeRigidbody>() : nullptr;
    physic.RopeRigidBodies.clear();
    if (firstProxy) physic.RopeRigidBodies.emplace_back(firstProxy);
    if (first) first->SetMass(FrozenMass);
}

// Leaves `isActive` and the tint alone: after this call by itself, the frost look cannot start
// again until `Deactivate`.
void IceController::DeactivateStun() {
    if (!physicController) return;
    PhysicController& physic = *physicController;
    for (const auto& bone : transforms) {
        if (!bone) continue;
        Engine::GameObject& object = bone->gameObject();
        // A thaw in the frame of the stun finds the old body still waiting for its destruction.
        auto* body = object.GetComponent<Engine::Rigidbody>();
        if (body && body->IsDestroying()) body = nullptr;
        if (!body) body = object.AddComponent<Engine::Rigidbody>();
        auto* proxy = object.GetComponent<Engine::RopeRigidbody>();
        if (proxy && proxy->IsDestroying()) proxy = nullptr;
        if (!proxy) proxy = object.AddComponent<Engine::RopeRigidbody>();
        proxy->SetIsKinematicForParticles(true);
        physic.RigidBodies.emplace_back(body);
        physic.RopeRigidBodies.emplace_back(proxy);
    }
    transforms.clear();
    physic.NormalizeMass();
}

void IceController::Deactivate() {
    ClearLook(iceVfx.Get());
    // True after the frost look alone as well; then no bones are recorded and only `NormalizeMass`
    // has work.
    if (isActive) DeactivateStun();
    isActive = false;
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
