/*
 * Fires repeating bursts of bullets from a sequence that runs until it is stopped. Activate
 * switches between starting Shoot and stopping it, and disabling the component also stops it.
 * Shoot records each bullet it creates in a list, which DeactivateMiniGun uses to destroy the ones
 * left.
 */
#include "game/obstacles/mini_gun_controller.h"

#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_graph.h"
#include "engine/tween/transform_tweens.h"
#include "framework/core/audio/audio_manager.h"
#include "game/session/game_data_manager.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

void MiniGunController::Describe(Engine::TypeBuilder<MiniGunController>& t) {
    t.Field("bulletTemplate", &MiniGunController::bulletTemplate)
        .Field("spawnTargets", &MiniGunController::spawnTargets)
        .Field("muzzle", &MiniGunController::muzzle);
}

void MiniGunController::Activate(bool isActive) {
    if (isActive) {
        ActivateMiniGun();
    } else {
        DeactivateMiniGun();
    }
}

void MiniGunController::ActivateMiniGun() {
    // Stopping the old sequence first keeps two firing loops from running side by side.
    StopSequence(shootSequence);
    shootSequence = StartSequence(Shoot());
}

void MiniGunController::DeactivateMiniGun() {
    // Firing ends before the list is emptied, so no new bullet can slip in. Bullets already gone
    // are skipped.
    StopSequence(shootSequence);
    for (const auto& bullet : bullets)
        if (bullet) Engine::Destroy(bullet.Get());
    bullets.clear();
}

void MiniGunController::OnDisable() {
    DeactivateMiniGun();
}

Engine::Sequence MiniGunController::Shoot() {
    co_await Engine::NextFrame();
    while (true) {
        Tolvar::Scripts::Systems::AudioSystem::AudioManager::PlaySfx(
            Managers::GameDataManager::MachineGunAudio(), 1);
        // Ten turns in 1.5 s, exactly the length of a burst: 30 volleys at 0.05 s each.
        if (auto* barrels = muzzle.Get())
            Engine::TransformTweens::LocalRotate(*barrels, {0, 0, 3600}, 1.5f,
                                                 Engine::RotateMode::LocalAxisAdd);
        for (int volley = 0; volley < Volleys; ++volley) {
            // With two spawn points a burst makes 60 bullets. Without a template the sound, spin
            // and timing go on unchanged.
            if (const Engine::GameObject* bullet = bulletTemplate.Get()) {
                for (const auto& spawn : spawnTargets)
                    if (spawn)
                        bullets.emplace_back(
                            Engine::Instantiate(*bullet, spawn->Position(), spawn->Rotation()));
            }
            co_await Engine::WaitSeconds(VolleyInterval);
        }
        // One last turn slows the barrels down during the first second of the rest.
        if (auto* barrels = muzzle.Get())
            Engine::TransformTweens::LocalRotate(*barrels, {0, 0, 360}, 1, Engine::RotateMode::LocalAxisAdd)
                .SetEase(Engine::Ease::OutCubic);
        co_await Engine::WaitSeconds(Rest);
    }
}

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
