#pragma once
#include <string_view>

#include "engine/animation/animation_event_receiver.h"
#include "engine/core/delegate.h"
#include "engine/scene/component.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// On the enemy's animated model: the attack animations call `LevelFailed` (clip event
/// "LevelFailed") at the moment the blow lands, which fails the level.
class EnemyAttack final : public Engine::Component, public Engine::AnimationEventReceiver {
    VANTLE_COMPONENT(EnemyAttack)
public:
    /// The clip event name that lands the blow.
    static constexpr std::string_view LevelFailedEvent = "LevelFailed";

    /// The blow has landed: raises `Attack` and fails the level, once per failed level.
    void LevelFailed();

    /// Subscribes to the blow (the spider robot shows a small blast at its weapon).
    void AddAttack(Engine::Handler<void> handler) { attack += std::move(handler); }
    /// Unsubscribes from `Attack`; nothing when absent.
    void RemoveAttack(const Engine::Handler<void>& handler) { attack -= handler; }

    /// Takes the "LevelFailed" clip event.
    bool OnAnimationEvent(std::string_view function, const Engine::AnimationClip& clip) override;

private:
    Engine::Delegate<void()> attack;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
