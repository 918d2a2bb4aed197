#pragma once
#include "engine/math/color.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/ref.h"
#include "game/enemies/effects/status_effect.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// Burning: flames on the body, a darkened tint, and `Die` after `Time` seconds unless put out.
class FireController final : public LethalStatusEffect {
    VANTLE_COMPONENT(FireController)
public:
    /// Seconds from catching fire to death.
    static constexpr float Time = 2;
    /// The tint of a burning body.
    static constexpr Engine::Color Tint{0.8f, 0.8f, 0.8f, 1};
    /// Seconds the body takes to darken.
    static constexpr float TintTime = 0.5f;

    static void Describe(Engine::TypeBuilder<FireController>& t);

    /// Setting: the flames on the body.
    Engine::Ref<Engine::ParticleSystem> fireVfx;

    /// Catches fire and starts the timer; nothing while already burning (the timer is not restarted).
    void ActivateFire();
    /// The look of burning, without the timer (the boss).
    void ActivateFireEffect();
    /// Stops the timer only.
    void DeactivateTimer();
    /// Puts the fire out: flames, tint and timer stop.
    void Deactivate();
    /// True while burning.
    bool IsActive() const { return isActive; }

private:
    bool isActive = false;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
