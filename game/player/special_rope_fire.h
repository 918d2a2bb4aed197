#pragma once
#include <string>

#include "engine/scene/ref.h"
#include "engine/sequence/sequence.h"
#include "game/player/rope_controller.h"
#include "game/session/enemy.h"

namespace Vantle::Scripts::Game::Controllers::Player {

/// The fire rope. Its first end sets the enemy it sticks to on fire (it dies 2 s later) or sends a
/// gas bottle up at once. Connected, it waits until its ends are pulled within 0.7 units of each
/// other and then burns every enemy within 1.5 units of their midpoint to death in one blast. A fire
/// rope destroyed before its second end sticks puts its fire out.
class SpecialRopeFire final : public RopeController {
    VANTLE_COMPONENT(SpecialRopeFire)
public:
    /// Ends closer than this set off the big explosion.
    static constexpr float ExplosionDistance = 0.7f;
    /// Every enemy this close to the ends' midpoint dies in the big explosion.
    static constexpr float ExplosionRadius = 1.5f;

    void CheckIfCanActivateEndsOfRope(ActiveObject* activeObject) override;

    /// The enemy the first end set on fire, or null.
    Enemy::IEnemy* BurningEnemy() const { return enemy.Get(); }

    static void Describe(Engine::TypeBuilder<SpecialRopeFire>& t);

protected:
    void OnDestroy() override;

private:
    void FirstHit(ActiveObject* activeObject);
    void Connect();
    Engine::Sequence CheckDistanceForBigExplosion();
    /// "Fire Rope", as a kill reports it.
    std::string Kind() const;

    Engine::Ref<Enemy::IEnemy> enemy;
    bool timerActivated = false;
};

}  // namespace Vantle::Scripts::Game::Controllers::Player
