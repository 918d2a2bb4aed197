#pragma once
#include "engine/core/delegate.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_handle.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

class PhysicController;

/// Electrocution by an electric hazard or rope: the blue flicker, the body turned to a ragdoll frozen
/// in its pose, and `Die` after `Time` seconds.
class ElectricController final : public Engine::Component {
    VANTLE_COMPONENT(ElectricController)
public:
    /// Seconds from the electrocution to death.
    static constexpr float Time = 0.5f;

    static void Describe(Engine::TypeBuilder<ElectricController>& t);

    /// Setting: the sparks on the body.
    Engine::Ref<Engine::ParticleSystem> electricityVfx;
    /// Setting: the body whose renderers are tinted.
    Engine::Ref<Engine::Transform> skin;
    /// Setting: the enemy's ragdoll.
    Engine::Ref<PhysicController> physicController;

    /// Electrocutes: the flicker and the lethal timer; nothing while already electrocuted (the timer
    /// is not restarted).
    void ActivateElectric();
    /// The flicker alone; nothing while one is running.
    void ShowElectricEffect();
    /// Ends the effect: sparks, tint and timer stop, and the bodies go back to physics.
    void Deactivate();
    /// True while electrocuted.
    bool IsActive() const { return isActive; }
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

    bool isActive = false;
    bool isEffectActive = false;
    Engine::TweenHandle tween;
    Engine::SequenceHandle timerSequence;
    Engine::Delegate<void()> die;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
