#pragma once
#include <optional>

#include "engine/particles/particle_system.h"
#include "engine/scene/ref.h"
#include "game/enemies/effects/shock_arcs.h"
#include "game/enemies/effects/status_effect.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

class PhysicController;

/// Electrocution by an electric hazard or rope: the blue flicker and electric arcs over the body (and
/// from the hazard, when one is named), the body turned to a ragdoll frozen in its pose, and `Die`
/// after `Time` seconds.
class ElectricController final : public LethalStatusEffect {
    VANTLE_COMPONENT(ElectricController)
public:
    /// Seconds from the electrocution to death.
    static constexpr float Time = 0.5f;

    static void Describe(Engine::TypeBuilder<ElectricController>& t);

    /// Setting: the sparks on the body.
    Engine::Ref<Engine::ParticleSystem> electricityVfx;
    /// Setting: the enemy's ragdoll.
    Engine::Ref<PhysicController> physicController;

    /// Electrocutes: the flicker and the lethal timer; nothing while already electrocuted (the timer
    /// is not restarted).
    void ActivateElectric();
    /// The flicker alone, with the arcs for as long as it runs; nothing while one is running.
    void ShowElectricEffect();
    /// Names where the next electrocution's current comes from, for its arcs: `hazard`, touched at
    /// `contact`. Nothing while electrocuted; forgotten on `Deactivate`.
    void ArcFrom(Engine::Transform& hazard, Engine::Vector3 contact);
    /// Ends the effect: sparks, arcs, tint and timer stop, and the bodies go back to physics.
    void Deactivate();
    /// True while electrocuted.
    bool IsActive() const { return isActive; }
    /// True while the flicker runs.
    bool IsEffectActive() const { return isEffectActive; }

protected:
    /// The body becomes a ragdoll stiffened in the pose it has.
    void OnTimerStart() override;

private:
    bool isActive = false;
    bool isEffectActive = false;
    std::optional<ShockArcs::Source> arcSource;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
