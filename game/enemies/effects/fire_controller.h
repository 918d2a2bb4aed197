#pragma once
#include "engine/core/delegate.h"
#include "engine/scene/component.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// Burning: a lethal timer that raises `Die` after `Time` seconds. The burn's look (particles and
/// tint) joins with the hazards' effects.
class FireController final : public Engine::Component {
    VANTLE_COMPONENT(FireController)
public:
    /// Seconds from catching fire to death.
    static constexpr float Time = 2;

    /// Catches fire and starts the timer; nothing while already burning.
    void ActivateFire();
    /// The look of burning, without the timer (the boss).
    void ActivateFireEffect() {}
    /// Stops the timer only.
    void DeactivateTimer();
    /// Puts the fire out.
    void Deactivate();
    /// True while burning.
    bool IsActive() const { return isActive; }

    /// Subscribes to the end of the lethal timer.
    void AddDie(Engine::Handler<void> handler) { die += std::move(handler); }
    /// Unsubscribes from `Die`.
    void RemoveDie(const Engine::Handler<void>& handler) { die -= handler; }

private:
    Engine::Sequence Timer();

    bool isActive = false;
    Engine::SequenceHandle timerSequence;
    Engine::Delegate<void()> die;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
