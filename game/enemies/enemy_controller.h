#pragma once
#include <functional>

#include "engine/scene/ref.h"
#include "game/enemies/enemy_base.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

class AnimationController;
class MoveController;

/// The humanoid: woken by the player's arrival it walks up to the player and strikes; ropes,
/// hazards and other enemies knock it into a ragdoll, and more than three hits kill it.
class EnemyController final : public EnemyBase {
    VANTLE_COMPONENT(EnemyController)
public:
    static void Describe(Engine::TypeBuilder<EnemyController>& t);

    /// Settings: the animation driver and the walk.
    Engine::Ref<AnimationController> animationController;
    Engine::Ref<MoveController> moveController;

    void ActivateEnemy(Engine::Transform& player) override;

protected:
    void OnDie() override;
    void OnRevive() override;
    void OnGameStateChanged(Tolvar::Scripts::Systems::GameStateSystem::GameState state) override;
    /// Stops the walk.
    void StopMove() override;
    /// Stops the walk and shows the shock, which slows the walk down once it is taken up again.
    void OnWeakShock() override;

private:
    std::function<void()> ArrivalAction();
    void MoveCallback();
    void OnShockCallback(float multiplier);
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
