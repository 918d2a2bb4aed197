/*
 * Registers the four special rope kinds, fire, electric, ice and dart, with the engine's type
 * registry.
 */
#include "game/player/register_special_rope_types.h"

#include "engine/reflection/type_registry.h"
#include "game/player/end_of_special_rope_dart.h"
#include "game/player/end_of_special_rope_electric.h"
#include "game/player/end_of_special_rope_fire.h"
#include "game/player/end_of_special_rope_ice.h"
#include "game/player/special_rope_dart.h"
#include "game/player/special_rope_electric.h"
#include "game/player/special_rope_fire.h"
#include "game/player/special_rope_ice.h"

namespace Vantle::Scripts::Game {

void RegisterSpecialRopeTypes() {
    using namespace Controllers::Player;
    // Each kind is a pair of types, the rope and its end, and each type has its own entry. Adding
    // a kind in the same way takes two includes above and two Add calls here, one for each half of
    // the pair.
    Engine::TypeRegistry::Add<SpecialRopeFire>();
    Engine::TypeRegistry::Add<SpecialRopeElectric>();
    Engine::TypeRegistry::Add<SpecialRopeIce>();
    Engine::TypeRegistry::Add<SpecialRopeDart>();
    Engine::TypeRegistry::Add<EndOfSpecialRopeFire>();
    Engine::TypeRegistry::Add<EndOfSpecialRopeElectric>();
    Engine::TypeRegistry::Add<EndOfSpecialRopeIce>();
    Engine::TypeRegistry::Add<EndOfSpecialRopeDart>();
}

}  // namespace Vantle::Scripts::Game
