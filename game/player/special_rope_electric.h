#pragma once
#include <string>

#include "engine/math/vector3.h"
#include "engine/scene/ref.h"
#include "game/player/rope_controller.h"
#include "game/session/enemy.h"

namespace Vantle::Scripts::Game::Controllers::Player {

/// The electric rope. Its first end gives the enemy it sticks to a deadly shock (it dies 2 s later).
/// Connected with one end on a living enemy and the other on an electric pylon, it sets off an
/// electric blast at the pylon end; tying two different enemies together electrocutes both. An
/// electric rope destroyed before its second end sticks lifts its shock.
class SpecialRopeElectric final : public RopeController {
    VANTLE_COMPONENT(SpecialRopeElectric)
public:
    /// Every enemy this close to the blast gets a shock of the rope's damage.
    static constexpr float ExplosionRadius = 2.5f;

    void CheckIfCanActivateEndsOfRope(ActiveObject* activeObject) override;
    /// The electric blast at a world position.
    void ExplodeElectricity(Engine::Vector3 position);

    /// The enemy the first end shocked, or null.
    Enemy::IEnemy* ShockedEnemy() const { return enemyController.Get(); }

    static void Describe(Engine::TypeBuilder<SpecialRopeElectric>& t);

protected:
    void OnDestroy() override;

private:
    void FirstHit(ActiveObject* activeObject);
    void Connect();
    /// "Electric Rope", as a kill reports it.
    std::string Kind() const;

    Engine::Ref<Enemy::IEnemy> enemyController;
    bool timerActivated = false;
};

}  // namespace Vantle::Scripts::Game::Controllers::Player
