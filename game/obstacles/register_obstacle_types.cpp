/*
 * Adds fourteen obstacle types to the engine's type registry in one function that keeps no state
 * of its own. Each type is named by its class, so its header has to be included above.
 */
#include "game/obstacles/register_obstacle_types.h"

#include "engine/reflection/type_registry.h"
#include "game/obstacles/bullet_controller.h"
#include "game/obstacles/catapult_controller.h"
#include "game/obstacles/core_controller.h"
#include "game/obstacles/death_cause.h"
#include "game/obstacles/destructible_obstacle_controller.h"
#include "game/obstacles/gas_bottle_controller.h"
#include "game/obstacles/mini_gun_controller.h"
#include "game/obstacles/pendulum_controller.h"
#include "game/obstacles/plane_controller.h"
#include "game/obstacles/tesla.h"
#include "game/obstacles/trampoline_controller.h"
#include "game/obstacles/trash_controller.h"
#include "game/obstacles/wheel_controller.h"

namespace Vantle::Scripts::Game {

void RegisterObstacleTypes() {
    using namespace Controllers::Obstacles;
    Engine::TypeRegistry::Add<DeathCause>();
    // Tesla is a marker without settings, yet it takes an entry like the types that have fields.
    Engine::TypeRegistry::Add<Tesla>();
    Engine::TypeRegistry::Add<TrampolineController>();
    Engine::TypeRegistry::Add<GasBottleController>();
    Engine::TypeRegistry::Add<CoreController>();
    Engine::TypeRegistry::Add<CatapultController>();
    Engine::TypeRegistry::Add<BulletController>();
    Engine::TypeRegistry::Add<MiniGunController>();
    Engine::TypeRegistry::Add<DestructibleObstacleController>();
    Engine::TypeRegistry::Add<TrashController>();
    Engine::TypeRegistry::Add<PlaneController>();
    Engine::TypeRegistry::Add<PendulumController>();
    // The ball is a separate type declared in the pendulum's header, so it needs its own entry but
    // no further include.
    Engine::TypeRegistry::Add<PendulumBall>();
    Engine::TypeRegistry::Add<WheelController>();
}

}  // namespace Vantle::Scripts::Game
