#pragma once
#include "game/player/end_of_rope_controller.h"

namespace Vantle::Scripts::Game::Controllers::Player {

/// An end of the dart rope: it behaves as a plain end; the dart's rule lives in its rope.
class EndOfSpecialRopeDart final : public EndOfRopeController {
    VANTLE_COMPONENT(EndOfSpecialRopeDart)
public:
    static void Describe(Engine::TypeBuilder<EndOfSpecialRopeDart>& t);
};

}  // namespace Vantle::Scripts::Game::Controllers::Player
