#include "game/enemies/effects/ice_controller.h"

#include "engine/resources/type_builder.h"
#include "game/enemies/physic_controller.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

void IceController::Describe(Engine::TypeBuilder<IceController>& t) {
    t.Field("physicController", &IceController::physicController);
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
