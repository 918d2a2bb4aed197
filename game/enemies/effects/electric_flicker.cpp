/*
 * Plays the crackle, starts the sparks and returns the tween that blinks the body, leaving the
 * caller to hold and kill it.
 */
#include "game/enemies/effects/electric_flicker.h"

#include "engine/core/random.h"
#include "framework/core/audio/audio_manager.h"
#include "game/enemies/effects/body_tint.h"
#include "game/session/game_data_manager.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

using Tolvar::Scripts::Systems::AudioSystem::AudioManager;

Engine::TweenHandle ElectricFlicker::Play(Engine::ParticleSystem* sparks, Engine::Transform* body,
                                          Engine::ObjectId owner, std::function<void()> onEnd) {
    AudioManager::PlaySfx(Managers::GameDataManager::ElectrocutingAudio(), 1);
    if (sparks) {
        // A burst from an empty emitter reads as a puff; warmed up, the body is already crackling.
        sparks->Simulate(Engine::Random::Range(MinWarmUp, MaxWarmUp), true, true);
        sparks->Play();
    }
    // The blinks swing between the starting tint and blue, so the start must be white; a body
    // darkened to 0.8 would otherwise end at 0.8.
    BodyTint::Set(body, BodyTint::White);
    Engine::TweenHandle tween = BodyTint::To(body, Color, BlinkTime, owner);
    // Ten one-way blinks of 0.05 s last 0.5 s, and the even count finishes on the starting tint.
    tween.SetLoops(Blinks, Engine::LoopType::Yoyo);
    if (onEnd) tween.OnComplete(std::move(onEnd));
    return tween;
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
