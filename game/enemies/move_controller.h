#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween_handle.h"

namespace Vantle::Engine {
class GameObject;
class Transform;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::Game::Controllers::Enemy {

class AnimationController;
class PhysicController;

/// Walks a ground enemy in a straight line to a point just in front of its target (the player)
/// and tells its owner when it has arrived. Twice a second it checks the way: another enemy ahead
/// stops the walk, a clear way resumes it. The walk slides the enemy's root with tweens; physics
/// plays no part.
class MoveController final : public Engine::Component {
    VANTLE_COMPONENT(MoveController)
public:
    /// Seconds between two checks of the way.
    static constexpr float CheckInterval = 0.5f;
    /// Seconds of each turn towards the goal or the target.
    static constexpr float TurnTime = 0.5f;

    static void Describe(Engine::TypeBuilder<MoveController>& t);

    /// Settings.
    Engine::Ref<AnimationController> animationController;
    Engine::Ref<PhysicController> physicController;
    /// How far in front of the target the walk ends, in units.
    float offset = 1;
    /// Base walking speed, units per second; must be above 0.
    float moveSpeed = 0.5f;
    /// Whether a warning hangs over the enemy from `WarningSeconds` before it arrives until it is
    /// stopped (a walker's blow follows its arrival); off for an enemy with a warning of its own.
    bool warnOfArrival = true;

    /// Seconds before the arrival from which the warning shows.
    static constexpr float WarningSeconds = 1;
    /// The warning's template (a canvas with a `WorldIndicator`).
    static constexpr const char* WarningTemplate = "UI/Arrival Warning";

    /// The node walked to, or null.
    Engine::Transform* Target() const { return target.Get(); }
    /// Sets the node to walk to.
    void SetTarget(Engine::Transform* value) { target = value; }
    /// Starts the walk loop unless it already runs (then even the callback stays the first one).
    /// `moveCallback` is called on each arrival at the goal.
    void ActivateMove(std::function<void()> moveCallback);
    /// Stops the walk and the loop, and plays idle.
    void DeactivateMove();
    /// Speed of the next segment = `moveSpeed` x `multiplier`; the walk animation follows.
    void ChangeSpeed(float multiplier);

    /// Whether the walk loop runs, and whether a segment was started and not stopped.
    bool IsLooping() const { return isActive; }
    bool IsMoving() const { return isMove; }
    /// The speed the next segment will use.
    float CurrentMoveSpeed() const { return currentMoveSpeed; }
    /// Seconds of game time until the segment under way reaches its goal: 0 once there, -1 with no
    /// segment under way.
    float SecondsToArrival() const;
    /// True while the arrival warning is shown.
    bool IsWarning() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    Engine::Sequence WalkLoop();
    bool IsWayClear() const;
    void StartSegment();
    void StopSegment();
    void KillTweens();
    void SetIdle();

    Engine::SequenceHandle walkLoop;
    Engine::TweenHandle moveTween;
    Engine::TweenHandle lookTween;
    bool isMove = false;
    bool isActive = false;
    float currentMoveSpeed = 0.5f;
    std::function<void()> moveCallback;
    Engine::Ref<Engine::Transform> target;
    /// Game time at which the segment under way reaches its goal.
    double arrivalTime = 0;
    Engine::Ref<Engine::GameObject> warning;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
