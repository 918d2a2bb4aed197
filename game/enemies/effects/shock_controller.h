#pragma once
#include <functional>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// Electric shocks: a passing shock hands its owner a speed multiplier; a deadly shock (an
/// electric rope) raises `Die` after `Time` seconds. The flicker's look joins with the hazards'
/// effects.
class ShockController final : public Engine::Component {
    VANTLE_COMPONENT(ShockController)
public:
    /// Seconds a deadly shock takes to kill.
    static constexpr float Time = 2;
    /// The speed multiplier handed to the owner after a shock.
    static constexpr float Multiplier = 0.5f;

    /// A passing shock: the flicker, then `callback(Multiplier)` when one is given.
    void ActivateShock(const std::function<void(float)>& callback);
    /// The flicker alone.
    void ActivateShockEffect() {}
    /// A lethal shock: `Die` after `Time` seconds unless deactivated first.
    void ActivateDeadlyShock();
    /// Ends the effect and the lethal timer.
    void Deactivate();

    /// Subscribes to the end of the lethal timer.
    void AddDie(Engine::Handler<void> handler) { die += std::move(handler); }
    /// Unsubscribes from `Die`.
    void RemoveDie(const Engine::Handler<void>& handler) { die -= handler; }

private:
    Engine::Sequence Timer();

    Engine::SequenceHandle timerSequence;
    Engine::Delegate<void()> die;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
