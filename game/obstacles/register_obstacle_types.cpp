#include "game/obstacles/register_obstacle_types.h"

#include "engine/resources/type_registry.h"
#include "game/obstacles/death_cause.h"
#include "game/obstacles/gas_bottle_controller.h"
#include "game/obstacles/tesla.h"
#include "game/obstacles/trampoline_controller.h"

namespace Vantle::Scripts::Game {

void RegisterObstacleTypes() {
    using namespace Controllers::Obstacles;
    Engine::TypeRegistry::Add<DeathCause>();
    Engine::TypeRegistry::Add<Tesla>();
    Engine::TypeRegistry::Add<TrampolineController>();
    Engine::TypeRegistry::Add<GasBottleController>();
}

}  // namespace Vantle::Scripts::Game
