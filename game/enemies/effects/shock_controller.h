#pragma once
#include <functional>

#include "engine/core/delegate.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_handle.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// Electric shocks: a passing shock flickers and hands its owner a speed multiplier; a deadly shock
/// (an electric rope holding the enemy) raises `Die` after `Time` seconds unless lifted first.
class ShockController final : public Engine::Component {
    VANTLE_COMPONENT(ShockController)
public:
    /// Seconds a deadly shock takes to kill.
    static constexpr float Time = 2;
    /// The speed multiplier handed to the owner after a shock.
    static constexpr float Multiplier = 0.5f;

    static void Describe(Engine::TypeBuilder<ShockController>& t);

    /// Setting: the sparks on the body.
    Engine::Ref<Engine::ParticleSystem> electricityVfx;
    /// Setting: the body whose renderers are tinted.
    Engine::Ref<Engine::Transform> skin;

    /// A passing shock: the flicker (unless one is running), then `callback(Multiplier)` when one is
    /// given, flicker or not.
    void ActivateShock(const std::function<void(float)>& callback);
    /// The flicker alone; nothing while one is running.
    void ActivateShockEffect();
    /// A lethal shock, started over from idle: `Die` after `Time` seconds unless deactivated first.
    void ActivateDeadlyShock();
    /// Lifts the shock: sparks, tint and lethal timer stop.
    void Deactivate();
    /// True while the flicker runs.
    bool IsEffectActive() const { return isEffectActive; }

    /// Subscribes to the end of the lethal timer.
    void AddDie(Engine::Handler<void> handler) { die += std::move(handler); }
    /// Unsubscribes from `Die`.
    void RemoveDie(const Engine::Handler<void>& handler) { die -= handler; }

protected:
    /// Kills the tint and the timer with the enemy.
    void OnDestroy() override;

private:
    Engine::Sequence Timer();

    bool isEffectActive = false;
    Engine::TweenHandle tween;
    Engine::SequenceHandle timerSequence;
    Engine::Delegate<void()> die;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
