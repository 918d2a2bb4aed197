#include "game/enemies/effects/shock_controller.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

void ShockController::ActivateShock(const std::function<void(float)>& callback) {
    ActivateShockEffect();
    if (callback) callback(Multiplier);
}

void ShockController::ActivateDeadlyShock() {
    Deactivate();
    ActivateShockEffect();
    timerSequence = StartSequence(Timer());
}

void ShockController::Deactivate() { StopSequence(timerSequence); }

Engine::Sequence ShockController::Timer() {
    co_await Engine::WaitSeconds(Time);
    die();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
