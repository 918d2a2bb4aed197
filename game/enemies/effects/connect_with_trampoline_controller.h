#pragma once
#include "engine/core/delegate.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

class PhysicController;

/// A trampoline bounce: the ragdoll is flung along the trampoline's up direction and `Die`
/// follows after `Time` seconds.
class ConnectWithTrampolineController final : public Engine::Component {
    VANTLE_COMPONENT(ConnectWithTrampolineController)
public:
    /// Seconds from the bounce to death.
    static constexpr float Time = 0.5f;

    static void Describe(Engine::TypeBuilder<ConnectWithTrampolineController>& t);

    /// Setting: the enemy's ragdoll.
    Engine::Ref<PhysicController> physicController;

    /// Bounces the enemy along `direction` (bones at 5 to 10 units/s, the main body at 30 to 40) and
    /// starts the lethal timer; nothing after the first bounce.
    void ConnectWithTrampoline(Engine::Vector3 direction);

    /// Subscribes to the end of the lethal timer.
    void AddDie(Engine::Handler<void> handler) { die += std::move(handler); }
    /// Unsubscribes from `Die`.
    void RemoveDie(const Engine::Handler<void>& handler) { die -= handler; }
    /// True once bounced.
    bool IsActive() const { return isActive; }

protected:
    /// Stops the timer with the enemy.
    void OnDestroy() override;

private:
    Engine::Sequence Timer();

    bool isActive = false;
    Engine::SequenceHandle timerSequence;
    Engine::Delegate<void()> die;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
