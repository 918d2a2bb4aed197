#pragma once
#include "game/player/end_of_rope_controller.h"

namespace Vantle::Scripts::Game::Controllers::Player {

/// An end of the ice rope: activated on an enemy it freezes the enemy and hangs on its main body
/// (the only rigid body a frozen enemy keeps); its hit shows frost.
class EndOfSpecialRopeIce final : public EndOfRopeController {
    VANTLE_COMPONENT(EndOfSpecialRopeIce)
public:
    void ActivateHitTarget(int damage) override;
    void ShowHitVFX(Engine::Vector3 position) override;

    static void Describe(Engine::TypeBuilder<EndOfSpecialRopeIce>& t);
};

}  // namespace Vantle::Scripts::Game::Controllers::Player
