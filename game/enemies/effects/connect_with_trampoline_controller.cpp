/*
 * Flings an enemy's ragdoll along a given direction once and raises the death event half a second
 * later. The bounce switches the ragdoll on, sets the velocities and then starts the timer, which
 * goes on to its end unless the component is destroyed.
 */
#include "game/enemies/effects/connect_with_trampoline_controller.h"

#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflection/type_builder.h"
#include "framework/core/audio/audio_manager.h"
#include "game/enemies/physic_controller.h"
#include "game/session/game_data_manager.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

void ConnectWithTrampolineController::Describe(Engine::TypeBuilder<ConnectWithTrampolineController>& t) {
    t.Field("physicController", &ConnectWithTrampolineController::physicController);
}

void ConnectWithTrampolineController::ConnectWithTrampoline(Engine::Vector3 direction) {
    if (isActive) return;
    // Nothing here clears the flag, so a second contact can neither relaunch the body nor restart
    // the timer.
    isActive = true;
    Tolvar::Scripts::Systems::AudioSystem::AudioManager::PlaySfx(Managers::GameDataManager::TrampolineAudio(),
                                                                 1);
    if (physicController) {
        physicController->ActivatePhysic();
        // The speed is drawn anew for each body, so the limbs fly apart a little.
        for (const auto& body : physicController->RigidBodies)
            if (body) body->SetVelocity(direction * Engine::Random::Range(5.0f, 10.0f));
        // Set after the loop, so the faster launch wins even if the loop has already given this
        // body a speed.
        if (auto* main = physicController->MainBody())
            main->SetVelocity(direction * Engine::Random::Range(30.0f, 40.0f));
    }
    timerSequence = StartSequence(Timer());
}

void ConnectWithTrampolineController::OnDestroy() {
    StopSequence(timerSequence);
}

Engine::Sequence ConnectWithTrampolineController::Timer() {
    co_await Engine::WaitSeconds(Time);
    die();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
