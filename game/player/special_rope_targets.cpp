/*
 * Lookups the special ropes share for turning a held object, a rope end or a blast area into
 * enemies. They keep no state and pass a missing link on as null or an empty result, so callers
 * can chain them and test once at the end.
 */
#include "game/player/special_rope_targets.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/enemies/body_controller.h"
#include "game/obstacles/death_cause.h"
#include "game/obstacles/gas_bottle_controller.h"
#include "game/player/end_of_rope_controller.h"
#include "game/player/rope_controller.h"
#include "game/session/active_object.h"

namespace Vantle::Scripts::Game::Controllers::Player {

Enemy::IEnemy* EnemyOf(const ActiveObject* activeObject) {
    if (!activeObject) return nullptr;
    auto* part = activeObject->GetComponent<Enemy::BodyController>();
    return part ? part->Enemy() : nullptr;
}

Enemy::IEnemy* EnemyOf(const EndOfRopeController* end) {
    return end ? EnemyOf(end->GetActiveObject()) : nullptr;
}

bool IsGasBottle(const ActiveObject* activeObject) {
    return activeObject && activeObject->GetComponent<Obstacles::GasBottleController>() != nullptr;
}

std::string RopeKind(const EndOfRopeController& end) {
    RopeController* rope = end.Rope();
    // The kind is taken from the name of the rope's game object, so renaming that object can
    // change what a kill reports.
    return rope ? Obstacles::KindName(rope->gameObject().Name()) : std::string();
}

std::vector<Enemy::IEnemy*> EnemiesWithin(Engine::Vector3 center, float radius) {
    std::vector<Enemy::IEnemy*> enemies;
    for (Engine::Collider* collider :
         Engine::Physics::OverlapSphere(center, radius, Engine::Physics::AllLayers)) {
        // The parents are searched too, because a collider may sit on a child of the body part;
        // `EnemyOf` looks at the object itself.
        auto* part = collider->gameObject().GetComponentInParent<Enemy::BodyController>();
        Enemy::IEnemy* enemy = part ? part->Enemy() : nullptr;
        // A body has many colliders; each enemy is hit once.
        if (enemy && std::find(enemies.begin(), enemies.end(), enemy) == enemies.end())
            enemies.push_back(enemy);
    }
    return enemies;
}

}  // namespace Vantle::Scripts::Game::Controllers::Player
