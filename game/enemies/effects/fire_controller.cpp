#include "game/enemies/effects/fire_controller.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

void FireController::ActivateFire() {
    if (isActive) return;
    ActivateFireEffect();
    isActive = true;
    timerSequence = StartSequence(Timer());
}

void FireController::DeactivateTimer() { StopSequence(timerSequence); }

void FireController::Deactivate() {
    isActive = false;
    StopSequence(timerSequence);
}

Engine::Sequence FireController::Timer() {
    co_await Engine::WaitSeconds(Time);
    die();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
