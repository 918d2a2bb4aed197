#pragma once
// The shape every status effect on an enemy's body shares: a tint over the body, laid by one tween
// at a time, and for the deadly ones a timer that raises `Die` unless the effect is lifted first.
#include "engine/core/delegate.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_handle.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// Base of the fire, shock, ice and electric effects: the tinted body and its tween, both ended with
/// the enemy.
class StatusEffect : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<StatusEffect>& t);

    /// Setting: the body whose renderers are tinted.
    Engine::Ref<Engine::Transform> skin;

protected:
    /// Ends the look: `vfx` (may be null) stops, the tween is killed and the body is untinted.
    void ClearLook(Engine::ParticleSystem* vfx);
    /// Kills the tween with the enemy.
    void OnDestroy() override;

    /// The tween laying the tint now.
    Engine::TweenHandle tween;
};

/// A status effect that kills: `Die` is raised when its timer runs out.
class LethalStatusEffect : public StatusEffect {
public:
    /// Subscribes to the end of the lethal timer.
    void AddDie(Engine::Handler<void> handler) { die += std::move(handler); }
    /// Unsubscribes from `Die`.
    void RemoveDie(const Engine::Handler<void>& handler) { die -= handler; }

protected:
    /// Starts the lethal timer: `OnTimerStart`, then `Die` after `seconds`.
    void StartTimer(float seconds);
    /// Stops the lethal timer; nothing when none runs.
    void StopTimer() { StopSequence(timerSequence); }
    /// What the effect does as its timer starts, before the wait (nothing here).
    virtual void OnTimerStart() {}
    /// Kills the tween and the timer with the enemy.
    void OnDestroy() override;

private:
    Engine::Sequence Timer(float seconds);

    Engine::SequenceHandle timerSequence;
    Engine::Delegate<void()> die;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
