#pragma once
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// Starts an enemy's walk, attack and idle animations and sets its walking pace. Walks and attacks
/// are picked at random among several triggers, so that a crowd does not move in step.
class AnimationController final : public Engine::Component {
    VANTLE_COMPONENT(AnimationController)
public:
    /// The trigger that returns to the idle state.
    static constexpr int Idle = Engine::Animator::StringToHash("Idle");
    /// The real that shifts the idle and walk cycles of each enemy (random 0..1).
    static constexpr int IdleAndWalkOffset = Engine::Animator::StringToHash("Idle And Walk Offset");
    /// The real that scales the walk animations.
    static constexpr int Speed = Engine::Animator::StringToHash("Speed");

    static void Describe(Engine::TypeBuilder<AnimationController>& t);

    /// Settings: the enemy's animator and the names of its walk and attack triggers (at least one of
    /// each).
    Engine::Ref<Engine::Animator> animator;
    std::vector<std::string> walkAnimations;
    std::vector<std::string> attackAnimations;

    /// Starts one of the walk animations, chosen at random.
    void Move();
    /// Starts one of the attack animations, chosen at random.
    void Attack();
    /// Back to idle.
    void SetIdle();
    /// Sets "Speed" to its starting value times `multiplier`.
    void ChangeSpeed(float multiplier);

    /// The "Speed" value the animator started with, and the one set last.
    float DefaultAnimationMoveSpeed() const { return defaultAnimationMoveSpeed; }
    float CurrentAnimationMoveSpeed() const { return currentAnimationMoveSpeed; }

protected:
    /// Hashes the trigger names, shifts the cycles and reads the starting speed.
    void Awake() override;

private:
    void SetRandomTrigger(const std::vector<int>& triggers);

    std::vector<int> walks;
    std::vector<int> attacks;
    float defaultAnimationMoveSpeed = 1;
    float currentAnimationMoveSpeed = 1;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
