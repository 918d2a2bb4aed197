#pragma once
#include <functional>

#include "engine/scene/ref.h"
#include "game/enemies/enemy_base.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

class AnimationController;
class MoveController;

/// What the ground robots (spider, mech, cannon) answer alike: rope hits only count (a robot never
/// becomes a ragdoll while it lives) and kill past three, ice only shows its look, and anything
/// deadly, an electric blast or a trampoline destroys the robot.
class RobotBase : public EnemyBase {
public:
    static void Describe(Engine::TypeBuilder<RobotBase>& t);

    void Activate(int hitCount) override;
    void ActivatePhysic() override {}
    void ActivateIce() override;
    void ConnectWithTrampoline(Engine::Vector3 direction) override;

protected:
    RobotBase() = default;
    RobotBase(const RobotBase&) = default;

    /// A shock too weak to kill: its look only.
    void OnWeakShock() override;
};

/// A ground robot that walks up to the player like a humanoid (the spider and the mech): the
/// walk, its arrival action and the shock's slow-down.
class WalkingRobot : public RobotBase {
public:
    static void Describe(Engine::TypeBuilder<WalkingRobot>& t);

    /// Settings: the animation driver and the walk.
    Engine::Ref<AnimationController> animationController;
    Engine::Ref<MoveController> moveController;

    void ActivateEnemy(Engine::Transform& player) override;

protected:
    WalkingRobot() = default;
    WalkingRobot(const WalkingRobot&) = default;

    /// The walk has brought the robot in front of the player.
    virtual void MoveCallback() = 0;
    /// Stops the walk (and shows idle).
    void StopMove() override;
    /// Walks (again) at the player, arriving with `MoveCallback`.
    void StartMove();
    void OnWeakShock() override;
    void OnDie() override { StopMove(); }

private:
    void OnShockCallback(float multiplier);
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
