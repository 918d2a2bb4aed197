#include "game/enemies/register_enemy_types.h"

#include "engine/resources/type_registry.h"
#include "game/enemies/armor/armor.h"
#include "game/enemies/body_mesh.h"
#include "game/enemies/boss/boss_enemy_controller.h"
#include "game/enemies/get_up_controller.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

void RegisterEnemyArsenalTypes() {
    Engine::TypeRegistry::Add<BodyMesh>();
    Engine::TypeRegistry::Add<GetUpController>();
    Engine::TypeRegistry::Add<BossEnemyController>();
    Engine::TypeRegistry::Add<Armor>();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
