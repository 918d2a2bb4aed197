/*
 * Runs the cannon's charge-and-fire cycle as a sequence that starts when the robot is woken. The
 * `attack` handle is the state the methods share: waking replaces it, death and a failed level
 * clear it, and IsFiring reads it. The indicator is visible only while that sequence is in use.
 */
#include "game/enemies/robots/canon_robot_controller.h"

#include "engine/reflection/type_builder.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "game/enemies/animation_controller.h"
#include "game/enemies/bombs/shoot_bomb_controller.h"
#include "game/enemies/robots/charge_indicator.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

using Tolvar::Scripts::Systems::GameStateSystem::GameState;

void CanonRobotController::Describe(Engine::TypeBuilder<CanonRobotController>& t) {
    t.Field("shootBombController", &CanonRobotController::shootBombController)
        .Field("bg", &CanonRobotController::bg)
        .Field("image", &CanonRobotController::image)
        .Field("animationController", &CanonRobotController::animationController)
        .Base<RobotBase>();
}

void CanonRobotController::Awake() {
    RobotBase::Awake();
    ShowImages({bg, image}, false);
}

void CanonRobotController::ActivateEnemy(Engine::Transform& player) {
    SetActiveFor(player);
    if (shootBombController) shootBombController->SetTarget(&player);
    // Waking a robot twice restarts the charge; without this stop two loops would fire side by
    // side.
    StopSequence(attack);
    attack = StartSequence(Attack());
}

// Each frame adds its time to `timer`: at 2.5 s the fill is 0.5, and the first frame at or past 4
// s fires and empties the indicator.
Engine::Sequence CanonRobotController::Attack() {
    ShowImages({bg, image}, true);
    FillImages({image}, 0);
    float timer = 0;
    while (true) {
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
        if (timer < ShotInterval) {
            FillImages({image}, QuarterFill(timer, ShotInterval));
            continue;
        }
        if (animationController) animationController->Attack();
        if (shootBombController) shootBombController->Attack();
        FillImages({image}, 0);
        // Starts from zero rather than carrying the overshoot over, so two shots are never closer
        // than ShotInterval.
        timer = 0;
    }
}

void CanonRobotController::StopAttack() {
    StopSequence(attack);
    // An empty handle is what makes IsFiring report false.
    attack = {};
    ShowImages({bg, image}, false);
}

void CanonRobotController::OnDie() {
    StopAttack();
}

void CanonRobotController::OnRevive() {
    if (IsDead() || !IsActive() || PhysicIsActive()) return;
    DieOf("Revive");
}

void CanonRobotController::OnGameStateChanged(GameState state) {
    if (state == GameState::LevelFailed) StopAttack();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
