#pragma once
#include <vector>

#include "engine/scene/ref.h"
#include "game/enemies/robots/robot_base.h"

namespace Vantle::Engine {
class Animator;
}

namespace Vantle::Scripts::Game::Controllers::Enemy {

class EnemyAttack;
class LegController;

/// The spider robot: walks up to the player and strikes with a small blast at its muzzle. A rope
/// on one of its legs breaks the leg off, and half a second later the spider dies.
class SpiderRobotController final : public WalkingRobot {
    VANTLE_COMPONENT(SpiderRobotController)
public:
    /// Seconds a spider stands frozen between a broken leg and its death.
    static constexpr float DieDelay = 0.5f;

    static void Describe(Engine::TypeBuilder<SpiderRobotController>& t);

    /// Settings: the spider's animator, its legs, its muzzle and the blow of its attack.
    Engine::Ref<Engine::Animator> animator;
    std::vector<Engine::Ref<LegController>> legs;
    Engine::Ref<Engine::Transform> shootPosition;
    Engine::Ref<EnemyAttack> enemyAttack;

    /// A leg broke: the spider stops, freezes in its pose and dies `DieDelay` later.
    void DieWithTimer();
    /// True between a broken leg and the death it brings.
    bool IsDying() const { return static_cast<bool>(dying); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void MoveCallback() override;
    void OnRevive() override;
    void OnGameStateChanged(Tolvar::Scripts::Systems::GameStateSystem::GameState state) override;

private:
    void OnAttack();
    Engine::Sequence DieLater();

    Engine::SequenceHandle dying;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
