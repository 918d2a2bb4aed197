#pragma once
#include "game/enemies/enemy_base.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// The standing humanoid: never walks or attacks. Rope hits and ice make it a ragdoll at once, a
/// revive flings it like a walking one, a shock only shows the shock effect. It answers the
/// contract as every humanoid does.
class StaticEnemyController final : public EnemyBase {
    VANTLE_COMPONENT(StaticEnemyController)
public:
    static void Describe(Engine::TypeBuilder<StaticEnemyController>& t);

protected:
    void OnRevive() override;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
