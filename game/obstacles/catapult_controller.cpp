/*
 * Runs one repeating sequence that makes a core in the cup and books the launch effect for it. The
 * core flies off on its own timer, and nothing here launches it, so LaunchDelay has to match
 * CoreController::WaitTime.
 */
#include "game/obstacles/catapult_controller.h"

#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_graph.h"
#include "engine/tween/tween_manager.h"
#include "framework/core/audio/audio_manager.h"
#include "game/session/game_data_manager.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

void CatapultController::Describe(Engine::TypeBuilder<CatapultController>& t) {
    t.Field("coreTemplate", &CatapultController::coreTemplate)
        .Field("spawnTarget", &CatapultController::spawnTarget)
        .Field("vfx", &CatapultController::vfx);
}

void CatapultController::Activate(bool isActive) {
    if (isActive) {
        ActivateCatapult();
    } else {
        DeactivateCatapult();
    }
}

void CatapultController::ActivateCatapult() {
    // Ends the running cycle first, so activating twice never leaves two loops loading cores.
    StopSequence(shootSequence);
    shootSequence = StartSequence(Shoot());
}

void CatapultController::DeactivateCatapult() {
    // Only the loop ends: a core already made and an effect already booked carry on.
    StopSequence(shootSequence);
}

void CatapultController::OnDisable() {
    DeactivateCatapult();
}

Engine::Sequence CatapultController::Shoot() {
    co_await Engine::NextFrame();
    while (true) {
        Engine::Transform* spawn = spawnTarget.Get();
        if (CoreController* core = coreTemplate.Get(); core && spawn)
            Engine::Instantiate(*core, spawn->Position(), spawn->Rotation(), spawn);
        // The call captures this copy and not the catapult, so it does not need the catapult to
        // exist when it runs.
        const Engine::Ref<Engine::ParticleSystem> effect = vfx;
        Engine::TweenManager::DelayedCall(
            LaunchDelay,
            [effect] {
                if (auto* particles = effect.Get()) {
                    particles->Stop();
                    particles->Play();
                }
                Tolvar::Scripts::Systems::AudioSystem::AudioManager::PlaySfx(
                    Managers::GameDataManager::CatapultAudio(), 1);
            },
            true);
        // At normal time scale cores load at 0, 4 and 8 s and launch at 3, 7 and 11 s, so each has
        // left before the next arrives.
        co_await Engine::WaitSeconds(Period);
    }
}

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
