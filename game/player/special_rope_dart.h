#pragma once
#include "game/player/rope_controller.h"

namespace Vantle::Scripts::Game::Controllers::Player {

/// The dart rope: a plain rope whose first end sends a gas bottle up the moment it sticks, before the
/// second end is shot.
class SpecialRopeDart final : public RopeController {
    VANTLE_COMPONENT(SpecialRopeDart)
public:
    void CheckIfCanActivateEndsOfRope(ActiveObject* activeObject) override;

    static void Describe(Engine::TypeBuilder<SpecialRopeDart>& t);
};

}  // namespace Vantle::Scripts::Game::Controllers::Player
