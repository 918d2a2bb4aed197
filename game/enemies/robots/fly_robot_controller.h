#pragma once
#include "engine/scene/ref.h"
#include "game/enemies/enemy_base.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

class FlyRobotMoveController;

/// The flying robot: hovers by its platform, sways and fires a bomb after every sway. It is
/// fragile: any rope, any shock, anything deadly and a revive of the player destroy it at once. It
/// never becomes a ragdoll, never reports itself active (so hazards do not reach its body parts)
/// and vanishes the moment it dies.
class FlyRobotController final : public EnemyBase {
    VANTLE_COMPONENT(FlyRobotController)
public:
    static void Describe(Engine::TypeBuilder<FlyRobotController>& t);

    /// Setting: the sway-and-shoot cycle.
    Engine::Ref<FlyRobotMoveController> flyRobotMoveController;

    bool IsActive() const override { return false; }
    bool PhysicIsActive() const override { return false; }
    Engine::Rigidbody* MainRigidBody() const override { return nullptr; }

    void ActivateEnemy(Engine::Transform& player) override;
    void Activate(int hitCount) override;
    void ActivatePhysic() override {}
    void ActivateElectric() override;
    void ActivateShock(int hitCount) override;
    void ActivateIce() override;
    void ConnectWithTrampoline(Engine::Vector3 direction) override;

protected:
    void OnDie() override;
    void OnRevive() override;
    void OnGameStateChanged(Tolvar::Scripts::Systems::GameStateSystem::GameState state) override;
    bool DiesOnRagdollCheck() const override { return false; }
    bool BlastsOnDeath() const override { return false; }

private:
    void StopSway();
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
