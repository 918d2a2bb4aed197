#pragma once
// The enemies an obstacle takes with it when it blows up or falls: those tied to it by a rope.
#include <vector>

#include "game/session/enemy.h"

namespace Vantle::Scripts::Game {
class ActiveObject;
}

namespace Vantle::Scripts::Game::Controllers::Obstacles {

/// The enemies at the other ends of the ropes that hold `object`, each once.
std::vector<Enemy::IEnemy*> EnemiesTiedTo(const ActiveObject& object);

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
