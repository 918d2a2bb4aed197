/*
 * Splits the spider's strike and its death into two steps each. Arrival only starts the attack
 * animation, and the blast follows when enemyAttack calls OnAttack. A broken leg enters through
 * DieWithTimer, which freezes the spider and leaves the kill to DieLater; the `dying` handle marks
 * that wait.
 */
#include "game/enemies/robots/spider_robot_controller.h"

#include "engine/animation/animator.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/transform.h"
#include "game/enemies/animation_controller.h"
#include "game/enemies/enemy_attack.h"
#include "game/enemies/robots/leg_controller.h"
#include "game/obstacles/vfx_manager.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

using Tolvar::Scripts::Systems::GameStateSystem::GameState;

void SpiderRobotController::Describe(Engine::TypeBuilder<SpiderRobotController>& t) {
    t.Field("animator", &SpiderRobotController::animator)
        .Field("legs", &SpiderRobotController::legs)
        .Field("shootPosition", &SpiderRobotController::shootPosition)
        .Field("enemyAttack", &SpiderRobotController::enemyAttack)
        .Base<WalkingRobot>();
}

void SpiderRobotController::Awake() {
    WalkingRobot::Awake();
    if (enemyAttack)
        enemyAttack->AddAttack(Engine::Handler<void>::Method(this, &SpiderRobotController::OnAttack));
}

void SpiderRobotController::OnDestroy() {
    // Removes the same object and method pair that Awake added, so enemyAttack is not left calling
    // a destroyed spider.
    if (enemyAttack)
        enemyAttack->RemoveAttack(Engine::Handler<void>::Method(this, &SpiderRobotController::OnAttack));
    WalkingRobot::OnDestroy();
}

void SpiderRobotController::Start() {
    // The legs listen to the body parts, so those come first.
    WalkingRobot::Start();
    for (const auto& leg : legs)
        if (leg) leg->Activate(*this);
}

void SpiderRobotController::MoveCallback() {
    if (animationController) animationController->Attack();
}

void SpiderRobotController::OnAttack() {
    if (shootPosition) Managers::VfxManager::MiniExplosion(shootPosition->Position());
}

void SpiderRobotController::DieWithTimer() {
    // A second leg breaking during the wait changes nothing: with breaks at 0 and 0.3 s, the
    // spider still dies at 0.5 s.
    if (IsDead() || dying) return;
    StopMove();
    // Frozen in its pose until it goes.
    if (animator) animator->SetEnabled(false);
    dying = StartSequence(DieLater());
}

Engine::Sequence SpiderRobotController::DieLater() {
    co_await Engine::WaitSeconds(DieDelay);
    DieOf("Leg");
}

void SpiderRobotController::OnRevive() {
    if (IsDead()) return;
    DieOf("Revive");
}

void SpiderRobotController::OnGameStateChanged(GameState state) {
    // Only the walk stops here. A broken leg's countdown runs on, so the spider can still die
    // after the level has failed.
    if (state != GameState::LevelFailed || IsDead() || PhysicIsActive()) return;
    StopMove();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
