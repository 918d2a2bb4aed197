#pragma once
#include "engine/core/delegate.h"
#include "engine/scene/ref.h"
#include "game/session/active_object.h"
#include "game/session/enemy.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// One rigid body of an enemy's ragdoll, added by the enemy before its first frame. Rope ends stick
/// to it and activate it; it routes the contacts of its body part with hazards and with other
/// enemies to the enemy. Its object carries the tag "Enemy".
class BodyController final : public ActiveObject, public IEnemyBodyPart {
    VANTLE_COMPONENT(BodyController)
public:
    /// The enemy this body part belongs to, or null when it is gone or not yet set.
    IEnemy* Enemy() const override { return enemy.Get(); }
    /// Sets the owning enemy; called once, right after the component is added.
    void SetEnemy(IEnemy* value) { enemy = value; }

    /// Subscribes to the moment a rope activates this body part (each activation).
    void AddActivated(Engine::Handler<void> handler) { activated += std::move(handler); }
    /// Unsubscribes from `Activated`; nothing when absent.
    void RemoveActivated(const Engine::Handler<void>& handler) { activated -= handler; }

    /// A rope with an end on this body part is fixed at both ends: forwards the damage to the
    /// enemy, then lets this part's ropes go when the enemy asks for it.
    void Activate(int damage) override;

protected:
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    /// Drops this part's handlers from the enemy, then lets the ropes go.
    void OnDestroy() override;

private:
    void RemoveRopes();

    Engine::Ref<IEnemy> enemy;
    Engine::Delegate<void()> activated;
    int ropeSubscriptions = 0;  // handlers of this part on the enemy's RemoveRopesAction
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
