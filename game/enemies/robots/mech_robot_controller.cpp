/*
 * Turns the mech's arrival at the player into a timed attack. The walk calls MoveCallback, which
 * starts a Charge sequence; Charge fills the indicator frame by frame, then fails the level and
 * plays the flames. Death cancels the sequences held in `charges`, while a level failure leaves
 * them running and only hides the indicator.
 */
#include "game/enemies/robots/mech_robot_controller.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/reflection/type_builder.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "game/enemies/animation_controller.h"
#include "game/enemies/robots/charge_indicator.h"
#include "game/session/play_events.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

void MechRobotController::Describe(Engine::TypeBuilder<MechRobotController>& t) {
    t.Field("shootFireVFX", &MechRobotController::shootFireVFX)
        .Field("bgs", &MechRobotController::bgs)
        .Field("images", &MechRobotController::images)
        .Base<WalkingRobot>();
}

void MechRobotController::Awake() {
    WalkingRobot::Awake();
    ShowIndicator(false);
}

// A finished sequence's handle turns false but stays in `charges` until the next arrival, so the
// vector's size could be too high.
int MechRobotController::RunningCharges() const {
    return static_cast<int>(
        std::count_if(charges.begin(), charges.end(),
                      [](const Engine::SequenceHandle& h) { return static_cast<bool>(h); }));
}

void MechRobotController::ShowIndicator(bool visible) {
    ShowImages(bgs, visible);
    ShowImages(images, visible);
}

void MechRobotController::MoveCallback() {
    if (animationController) animationController->Attack();
    // Arriving again while a charge runs starts another beside it; the first to end fails the level.
    std::erase_if(charges, [](const Engine::SequenceHandle& h) { return !h; });
    charges.push_back(StartSequence(Charge()));
}

Engine::Sequence MechRobotController::Charge() {
    ShowIndicator(true);
    FillImages(images, 0);
    float timer = 0;
    while (timer < ChargeTime) {
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
        // The last frame usually overshoots, say from 2.99 to 3.01, so QuarterFill is given 2.9999
        // at most and never the full charge time.
        FillImages(images, QuarterFill(std::min(timer, ChargeTime - 1e-4f), ChargeTime));
    }
    // Set before the state change below, because OnGameStateChanged skips StopMove once this is
    // true.
    isAttack = true;
    ShowIndicator(false);
    // Tested before the state is set, so a second charge, or one ending after the level has
    // already failed, reports no further defeat.
    if (GameStateManager::CurrentState() != GameState::LevelFailed) PlayEvents::PlayerDefeated("MechRobot");
    GameStateManager::SetCurrentState(GameState::LevelFailed);
    for (const auto& flame : shootFireVFX) {
        if (!flame) continue;
        // Each flame starts at its own moment of its cycle, so they do not burst in step.
        flame->Simulate(Engine::Random::Range(1.0f, 5.0f));
        flame->Play();
    }
}

void MechRobotController::OnDie() {
    // Without this a charge would outlive the mech and still fail the level.
    for (const auto& charge : charges) StopSequence(charge);
    charges.clear();
    ShowIndicator(false);
    for (const auto& flame : shootFireVFX)
        if (flame) flame->Stop();
    WalkingRobot::OnDie();
}

void MechRobotController::OnRevive() {
    if (IsDead() || !IsActive() || PhysicIsActive()) return;
    DieOf("Revive");
}

void MechRobotController::OnGameStateChanged(GameState state) {
    if (state != GameState::LevelFailed) return;
    // A running charge goes on: at its end it only plays the flames.
    if (!IsDead() && !PhysicIsActive() && !isAttack) StopMove();
    ShowIndicator(false);
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
