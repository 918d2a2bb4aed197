#pragma once
#include "game/player/end_of_rope_controller.h"

namespace Vantle::Scripts::Game::Controllers::Player {

/// An end of the electric rope: activated on an enemy it gives the enemy a deadly shock (a shock
/// already running starts its 2 s over); its hit shows sparks.
class EndOfSpecialRopeElectric final : public EndOfRopeController {
    VANTLE_COMPONENT(EndOfSpecialRopeElectric)
public:
    void ActivateHitTarget(int damage) override;
    void ShowHitVFX(Engine::Vector3 position) override;

    static void Describe(Engine::TypeBuilder<EndOfSpecialRopeElectric>& t);
};

}  // namespace Vantle::Scripts::Game::Controllers::Player
