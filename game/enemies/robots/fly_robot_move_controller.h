#pragma once
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween_sequence_handle.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

class AnimationController;
class ShootBombController;

/// The flying robot's cycle: a sway to one side, across to the other and back to the middle (5 s
/// in all), then its attack clip, which fires a bomb; the next sway starts as the bomb leaves.
class FlyRobotMoveController final : public Engine::Component {
    VANTLE_COMPONENT(FlyRobotMoveController)
public:
    /// Seconds of the first and last leg of a sway; the middle one takes twice as long.
    static constexpr float SwayLegTime = 1.25f;

    static void Describe(Engine::TypeBuilder<FlyRobotMoveController>& t);

    /// Settings: the animation driver, the robot's bomb launcher and half the width of the sway.
    Engine::Ref<AnimationController> animationController;
    Engine::Ref<ShootBombController> shootBombController;
    float offset = 1;

    /// Starts a sway unless one runs.
    void ActivateMove();
    /// Stops swaying and goes idle.
    void Deactivate();
    /// The node the bombs are fired at.
    void SetTarget(Engine::Transform* target);
    /// True while a sway runs.
    bool IsMoving() const { return isMove; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnShoot();

    Engine::TweenSequenceHandle sequence;
    bool isMove = false;
    Engine::Vector3 startPosition{};
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
