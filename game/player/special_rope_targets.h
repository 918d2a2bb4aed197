#pragma once
// What the special ropes ask of the things their ends hold: the enemy behind a body part, whether it
// is a gas bottle, the enemies inside a blast.
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "game/session/enemy.h"

namespace Vantle::Scripts::Game {
class ActiveObject;
}

namespace Vantle::Scripts::Game::Controllers::Player {

class EndOfRopeController;

/// The enemy of an attachable object (the enemy of its body part), or null.
Enemy::IEnemy* EnemyOf(const ActiveObject* activeObject);
/// The enemy of what `end` holds now (null when the end, its object or the enemy is gone).
Enemy::IEnemy* EnemyOf(const EndOfRopeController* end);
/// True when the attachable object is a gas bottle.
bool IsGasBottle(const ActiveObject* activeObject);
/// The kind of rope `end` belongs to, as a kill reports it ("Fire Rope"); empty without a rope.
std::string RopeKind(const EndOfRopeController& end);
/// The enemies with a body part within `radius` of `center`, each once, in the order found.
std::vector<Enemy::IEnemy*> EnemiesWithin(Engine::Vector3 center, float radius);

}  // namespace Vantle::Scripts::Game::Controllers::Player
