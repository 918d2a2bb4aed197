/*
 * Looks across each rope attached to an object and gathers the enemies whose body parts hold the
 * far ends. The list is built afresh on each call, in the order found.
 */
#include "game/obstacles/tied_enemies.h"

#include <algorithm>

#include "game/session/active_object.h"
#include "game/session/rope_end.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {
namespace {

Enemy::IEnemy* EnemyAt(const IRopeEnd* end) {
    const ActiveObject* object = end ? end->GetActiveObject() : nullptr;
    if (!object) return nullptr;
    auto* part = object->GetComponent<Enemy::IEnemyBodyPart>();
    return part ? part->Enemy() : nullptr;
}

}  // namespace

std::vector<Enemy::IEnemy*> EnemiesTiedTo(const ActiveObject& object) {
    std::vector<Enemy::IEnemy*> enemies;
    for (const auto& ref : object.EndOfRopeControllers()) {
        const IRopeEnd* end = ref.Get();
        if (!end) continue;
        auto [first, second] = end->EndsOfRope();
        if (!first && !second) continue;
        for (const IRopeEnd* other : {first, second}) {
            // The end on the object itself is skipped, which leaves the far one. Two ropes may
            // lead to different parts of one enemy, so the search below keeps it listed once.
            Enemy::IEnemy* enemy = other == end ? nullptr : EnemyAt(other);
            if (enemy && std::find(enemies.begin(), enemies.end(), enemy) == enemies.end())
                enemies.push_back(enemy);
        }
    }
    return enemies;
}

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
