/*
 * Names EndOfRopeController as the reflected base and adds no field or behaviour of its own.
 */
#include "game/player/end_of_special_rope_dart.h"

#include "engine/reflection/type_builder.h"

namespace Vantle::Scripts::Game::Controllers::Player {

void EndOfSpecialRopeDart::Describe(Engine::TypeBuilder<EndOfSpecialRopeDart>& t) {
    t.template Base<EndOfRopeController>();
}

}  // namespace Vantle::Scripts::Game::Controllers::Player
