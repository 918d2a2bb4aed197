#pragma once

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// Adds the components of the robots, the boss, their bombs and armour to the type registry.
void RegisterEnemyArsenalTypes();

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
