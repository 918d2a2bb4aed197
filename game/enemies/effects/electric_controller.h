#pragma once
#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

class PhysicController;

/// Electrocution: the body turns to a ragdoll frozen in its pose and `Die` follows after `Time`
/// seconds. The flicker's look joins with the hazards' effects.
class ElectricController final : public Engine::Component {
    VANTLE_COMPONENT(ElectricController)
public:
    /// Seconds from the electrocution to death.
    static constexpr float Time = 0.5f;

    static void Describe(Engine::TypeBuilder<ElectricController>& t);

    /// Setting: the enemy's ragdoll.
    Engine::Ref<PhysicController> physicController;

    /// Electrocutes; nothing while already electrocuted.
    void ActivateElectric();
    /// The flicker alone.
    void ShowElectricEffect() {}
    /// Ends the effect and the timer; the bodies go back to physics.
    void Deactivate();
    /// True while electrocuted.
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
