#pragma once
#include "game/player/rope_controller.h"

namespace Vantle::Scripts::Game::Controllers::Player {

/// The ice rope: every enemy its ends touch freezes into one rigid piece, and the ends hang on that
/// piece's main body. Otherwise it ties like the plain rope.
class SpecialRopeIce final : public RopeController {
    VANTLE_COMPONENT(SpecialRopeIce)
public:
    void CheckIfCanActivateEndsOfRope(ActiveObject* activeObject) override;

    static void Describe(Engine::TypeBuilder<SpecialRopeIce>& t);
};

}  // namespace Vantle::Scripts::Game::Controllers::Player
