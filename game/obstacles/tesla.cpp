#include "game/obstacles/tesla.h"

#include "engine/reflection/type_builder.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

void Tesla::Describe(Engine::TypeBuilder<Tesla>& t) {
    (void)t;  // a marker: no settings
}

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
