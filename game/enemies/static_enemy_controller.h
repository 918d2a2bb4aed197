#pragma once
#include "game/enemies/enemy_base.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// The standing humanoid: never walks or attacks. Rope hits and ice make it a ragdoll at once, a
/// revive flings it like a walking one, a shock only shows the shock effect.
class StaticEnemyController final : public EnemyBase {
    VANTLE_COMPONENT(StaticEnemyController)
public:
    static void Describe(Engine::TypeBuilder<StaticEnemyController>& t);

    void Activate(int hitCount) override;
    void ActivateEnemy(Engine::Transform& player) override;
    void ActivatePhysic() override;
    void ActivateFire() override;
    void DeactivateFire() override;
    void ActivateElectric() override;
    void ActivateShock(int hitCount) override;
    void ActivateDeadlyShock() override;
    void DeactivateDeadlyShock() override;
    void ActivateIce() override;
    void SetDamage() override;
    void SetElectricDamage() override;
    void ConnectWithTrampoline(Engine::Vector3 direction) override;

protected:
    void OnRevive() override;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
