/*
 * Turns an attack, called directly or raised by an animation event, into a launched bomb. `Awake`
 * finds the shooter and `SetTarget` supplies the node to aim at; until both are there, `Attack`
 * still tells its listeners but creates nothing. The aim is computed once per shot, so a bomb
 * doesn't follow a target that moves afterwards.
 */
#include "game/enemies/bombs/shoot_bomb_controller.h"

#include "engine/math/quaternion.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "game/enemies/bombs/flying_bomb_controller.h"
#include "game/obstacles/vfx_manager.h"
#include "game/session/enemy.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

using Engine::Vector3;

void ShootBombController::Describe(Engine::TypeBuilder<ShootBombController>& t) {
    t.Field("flyingBombTemplate", &ShootBombController::flyingBombTemplate)
        .Field("spawnPoint", &ShootBombController::spawnPoint)
        .Field("enemyObject", &ShootBombController::enemyObject);
}

void ShootBombController::Awake() {
    // Without an object named, the shooter is the enemy the launcher is part of.
    Engine::GameObject* object = enemyObject.Get();
    enemy = object ? object->GetComponent<IEnemy>() : gameObject().GetComponentInParent<IEnemy>();
}

void ShootBombController::SetTarget(Engine::Transform* value) {
    target = value;
}

// For a target at (0, 0, 0) facing (0, 0, 1), the result is (0, 1, 0.5).
Vector3 ShootBombController::AimPoint(Vector3 position, Vector3 forward) {
    return position + forward * 0.5f + Vector3::Up();
}

void ShootBombController::Attack() {
    shoot();
    FlyingBombController* bomb = flyingBombTemplate.Get();
    Engine::Transform* muzzle = spawnPoint.Get();
    if (!bomb || !muzzle || !target || !enemy) return;
    const Vector3 aim = AimPoint(target->Position(), target->Forward());
    FlyingBombController* shot =
        Engine::Instantiate(*bomb, muzzle->Position(), Engine::Quaternion::LookRotation(muzzle->Forward()));
    // A copy of an inactive template would start inactive too, so it is switched on before its
    // flight starts.
    shot->gameObject().SetActive(true);
    shot->Activate(aim, *enemy);
    Managers::VfxManager::MiniExplosion(muzzle->Position());
}

bool ShootBombController::OnAnimationEvent(std::string_view function, const Engine::AnimationClip&) {
    // Returning false marks other clip events as not handled here.
    if (function != AttackEvent) return false;
    Attack();
    return true;
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
