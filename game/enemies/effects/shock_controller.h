#pragma once
#include <functional>
#include <optional>

#include "engine/particles/particle_system.h"
#include "engine/scene/ref.h"
#include "game/enemies/effects/shock_arcs.h"
#include "game/enemies/effects/status_effect.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// Electric shocks: a passing shock flickers, with electric arcs over the body while it does, and hands
/// its owner a speed multiplier; a deadly shock (an electric rope holding the enemy) keeps the arcs on
/// and raises `Die` after `Time` seconds unless lifted first.
class ShockController final : public LethalStatusEffect {
    VANTLE_COMPONENT(ShockController)
public:
    /// Seconds a deadly shock takes to kill.
    static constexpr float Time = 2;
    /// The speed multiplier handed to the owner after a shock.
    static constexpr float Multiplier = 0.5f;

    static void Describe(Engine::TypeBuilder<ShockController>& t);

    /// Setting: the sparks on the body.
    Engine::Ref<Engine::ParticleSystem> electricityVfx;

    /// A passing shock: the flicker (unless one is running), then `callback(Multiplier)` when one is
    /// given, flicker or not.
    void ActivateShock(const std::function<void(float)>& callback);
    /// The flicker alone; nothing while one is running.
    void ActivateShockEffect();
    /// A lethal shock, started over from idle: `Die` after `Time` seconds unless deactivated first.
    void ActivateDeadlyShock();
    /// Names where a flicker started before `ForgetArcSource` comes from, for its arcs: `hazard`,
    /// touched at `contact` (an enemy that answers an electric hazard with a shock: the boss).
    void ArcFrom(Engine::Transform& hazard, Engine::Vector3 contact) {
        arcSource = ShockArcs::Source{&hazard, contact};
    }
    void ForgetArcSource() { arcSource.reset(); }
    /// For a body killed at once by a shock: its arcs (from the named hazard, if any) show on for
    /// `ShockArcs::LingerSeconds` as it flies apart.
    void Linger();
    /// Lifts the shock: sparks, arcs, tint and lethal timer stop.
    void Deactivate();
    /// True while the flicker runs.
    bool IsEffectActive() const { return isEffectActive; }

private:
    bool isEffectActive = false;
    bool isDeadly = false;
    std::optional<ShockArcs::Source> arcSource;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
