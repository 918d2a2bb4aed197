#pragma once
#include "engine/scene/ref.h"
#include "game/enemies/robots/robot_base.h"

namespace Vantle::Engine {
class Image;
}

namespace Vantle::Scripts::Game::Controllers::Enemy {

class AnimationController;
class ShootBombController;

/// The cannon robot: stands still and, from the moment it is woken, fires a flying bomb at the
/// player every four seconds; an indicator above it fills a quarter per second towards each shot.
class CanonRobotController final : public RobotBase {
    VANTLE_COMPONENT(CanonRobotController)
public:
    /// Seconds between two shots.
    static constexpr float ShotInterval = 4;

    static void Describe(Engine::TypeBuilder<CanonRobotController>& t);

    /// Settings: the bomb launcher, the indicator's background and fill, the animation driver.
    Engine::Ref<ShootBombController> shootBombController;
    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<AnimationController> animationController;

    void ActivateEnemy(Engine::Transform& player) override;
    /// True while the cannon fires.
    bool IsFiring() const { return static_cast<bool>(attack); }

protected:
    void Awake() override;
    void OnDie() override;
    void OnRevive() override;
    void OnGameStateChanged(Tolvar::Scripts::Systems::GameStateSystem::GameState state) override;

private:
    Engine::Sequence Attack();
    void StopAttack();

    Engine::SequenceHandle attack;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
