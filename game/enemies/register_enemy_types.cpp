/*
 * Puts a group of enemy components into the engine's type registry in a single call, with one Add
 * for each type. Components such as LegController describe their own fields in a static Describe,
 * so this list carries types and no field details.
 */
#include "game/enemies/register_enemy_types.h"

#include "engine/reflection/type_registry.h"
#include "game/enemies/armor/armor.h"
#include "game/enemies/body_mesh.h"
#include "game/enemies/bombs/flying_bomb_controller.h"
#include "game/enemies/bombs/shoot_bomb_controller.h"
#include "game/enemies/boss/boss_enemy_controller.h"
#include "game/enemies/get_up_controller.h"
#include "game/enemies/robots/canon_robot_controller.h"
#include "game/enemies/robots/charge_indicator.h"
#include "game/enemies/robots/fly_robot_controller.h"
#include "game/enemies/robots/fly_robot_move_controller.h"
#include "game/enemies/robots/leg_controller.h"
#include "game/enemies/robots/mech_robot_controller.h"
#include "game/enemies/robots/spider_robot_controller.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

// A new component of this group needs its header included above as well as an entry here, since
// Add takes the type itself.
void RegisterEnemyArsenalTypes() {
    Engine::TypeRegistry::Add<BodyMesh>();
    Engine::TypeRegistry::Add<GetUpController>();
    Engine::TypeRegistry::Add<BossEnemyController>();
    Engine::TypeRegistry::Add<Armor>();
    Engine::TypeRegistry::Add<LegController>();
    Engine::TypeRegistry::Add<SpiderRobotController>();
    Engine::TypeRegistry::Add<MechRobotController>();
    Engine::TypeRegistry::Add<CanonRobotController>();
    // Declared in charge_indicator.h beside the free fill functions, which are not components and
    // so have no entry.
    Engine::TypeRegistry::Add<WorldIndicator>();
    Engine::TypeRegistry::Add<ShootBombController>();
    Engine::TypeRegistry::Add<FlyingBombController>();
    Engine::TypeRegistry::Add<FlyRobotMoveController>();
    Engine::TypeRegistry::Add<FlyRobotController>();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
