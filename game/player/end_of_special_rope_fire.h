#pragma once
#include "game/player/end_of_rope_controller.h"

namespace Vantle::Scripts::Game::Controllers::Player {

/// An end of the fire rope: activated on an enemy it sets the enemy on fire; its hit shows flames.
class EndOfSpecialRopeFire final : public EndOfRopeController {
    VANTLE_COMPONENT(EndOfSpecialRopeFire)
public:
    void ActivateHitTarget(int damage) override;
    void ShowHitVFX(Engine::Vector3 position) override;

    static void Describe(Engine::TypeBuilder<EndOfSpecialRopeFire>& t);
};

}  // namespace Vantle::Scripts::Game::Controllers::Player
