#include "game/enemies/body_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "game/enemies/effects/electric_controller.h"
#include "game/enemies/effects/shock_controller.h"
#include "game/obstacles/death_cause.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

namespace {
// Another enemy's body part faster than this knocks this enemy over.
constexpr float KnockSpeed = 2;
// The strength of a shock from an electric trigger.
constexpr int TriggerShockStrength = 2;

/// Tells `owner` that `other` hurts it by `tag` (or by the cause named on the object).
void BlameOn(IEnemy& owner, const Engine::GameObject& other, const std::string& tag) {
    owner.Blame(Obstacles::DeathCauseOf(other, tag), Obstacles::KindOf(other));
}
}  // namespace

void BodyController::Activate(int damage) {
    IEnemy* owner = enemy.Get();
    if (!owner) return;
    owner->Activate(damage);
    // One subscription per activation: a part activated twice lets go once per request.
    owner->AddRemoveRopesAction(Engine::Handler<void>::Method(this, &BodyController::RemoveRopes));
    ++ropeSubscriptions;
    activated();
}

void BodyController::RemoveRopes() {
    if (IEnemy* owner = enemy.Get(); owner && ropeSubscriptions > 0) {
        owner->RemoveRemoveRopesAction(Engine::Handler<void>::Method(this, &BodyController::RemoveRopes));
        --ropeSubscriptions;
    }
    DeactivateRopes();
}

void BodyController::OnDestroy() {
    // A part destroyed before its enemy must not leave a handler behind that would call it.
    if (IEnemy* owner = enemy.Get()) {
        const auto handler = Engine::Handler<void>::Method(this, &BodyController::RemoveRopes);
        for (; ropeSubscriptions > 0; --ropeSubscriptions) owner->RemoveRemoveRopesAction(handler);
    }
    ActiveObject::OnDestroy();
}

void BodyController::OnCollisionEnter(const Engine::Collision& collision) {
    IEnemy* owner = enemy.Get();
    if (!owner || !owner->IsActive() || !collision.gameObject) return;
    const Engine::GameObject& other = *collision.gameObject;
    // An enemy part without a rigid body counts as one at rest.
    if (other.CompareTag("Enemy") && !owner->PhysicIsActive() && collision.rigidbody &&
        collision.rigidbody->Velocity().Magnitude() > KnockSpeed)
        owner->ActivatePhysic();
    for (const char* tag : {"Deadly", "Electricity", "Trampoline"})
        if (other.CompareTag(tag)) BlameOn(*owner, other, tag);
    if (other.CompareTag("Deadly")) owner->SetDamage();
    if (other.CompareTag("Electricity")) {
        // The arcs of the electrocution (or, for the boss, of its shock) reach from the hazard to
        // the body.
        if (auto* electric = GetComponentInParent<ElectricController>())
            electric->ArcFrom(other.transform(), collision.point);
        auto* shock = GetComponentInParent<ShockController>();
        if (shock) shock->ArcFrom(other.transform(), collision.point);
        owner->ActivateElectric();
        if (shock) shock->ForgetArcSource();
    }
    if (other.CompareTag("Trampoline")) owner->ConnectWithTrampoline(other.transform().Up());
}

void BodyController::OnTriggerEnter(Engine::Collider& other) {
    IEnemy* owner = enemy.Get();
    if (!owner || !owner->IsActive()) return;
    for (const char* tag : {"Deadly", "ElectricShock"})
        if (other.CompareTag(tag)) BlameOn(*owner, other.gameObject(), tag);
    if (other.CompareTag("Deadly")) owner->SetDamage();
    if (other.CompareTag("ElectricShock")) owner->ActivateShock(TriggerShockStrength);
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
