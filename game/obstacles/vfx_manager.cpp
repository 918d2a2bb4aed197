/*
 * Keeps one set of effects in static references, filled by Awake from the instance's fields, so
 * that static calls can play them without a manager at hand. Single effects go through PlayAt or
 * BodyIce at once, while Firework schedules a series of delayed launches. Reset empties the set,
 * and requests then play no particles until another manager wakes.
 */
#include "game/obstacles/vfx_manager.h"

#include "engine/render/screen_effects.h"

#include "engine/core/random.h"
#include "engine/reflection/type_builder.h"
#include "engine/tween/tween_manager.h"
#include "game/session/level_session_hooks.h"

namespace Vantle::Scripts::Game::Managers {

void VfxManager::Describe(Engine::TypeBuilder<VfxManager>& t) {
    t.Field("hit", &VfxManager::hit)
        .Field("hitFire", &VfxManager::hitFire)
        .Field("hitIce", &VfxManager::hitIce)
        .Field("hitElectric", &VfxManager::hitElectric)
        .Field("explosion", &VfxManager::explosion)
        .Field("explosionFire", &VfxManager::explosionFire)
        .Field("explosionElectric", &VfxManager::explosionElectric)
        .Field("bodyIce", &VfxManager::bodyIce)
        .Field("fireworks", &VfxManager::fireworks)
        .Field("armorExplosion", &VfxManager::armorExplosion)
        .Field("miniExplosion", &VfxManager::miniExplosion);
}

void VfxManager::Awake() {
    // Empty slots are copied too, so a newer manager replaces the whole set of an older one. A
    // setter called after this point does not change what plays.
    hitVfx = hit;
    hitFireVFX = hitFire;
    hitIceVFX = hitIce;
    hitElectricVFX = hitElectric;
    explosionVfx = explosion;
    explosionFireVFX = explosionFire;
    explosionElectricVFX = explosionElectric;
    bodyIceVFX = bodyIce;
    fireworksVfx = fireworks;
    armorExplosionVfx = armorExplosion;
    miniExplosionVfx = miniExplosion;
    // The level session sets the show off when a boss dies; it reaches whichever manager is newest.
    LevelSessionHooks::Firework = Engine::Delegate<void(Engine::Transform&)>(&VfxManager::Firework);
}

void VfxManager::Reset() {
    hitVfx = hitFireVFX = hitIceVFX = hitElectricVFX = nullptr;
    explosionVfx = explosionFireVFX = explosionElectricVFX = bodyIceVFX = nullptr;
    fireworksVfx.clear();
    armorExplosionVfx = miniExplosionVfx = nullptr;
}

void VfxManager::PlayAt(const Effect& effect, Engine::Vector3 position) {
    Engine::ParticleSystem* system = effect.Get();
    // A missing effect ends only this call: the blast callers still go on to Kick, so the screen
    // shakes without particles.
    if (!system) return;
    system->transform().SetPosition(position);
    system->Play();
}

void VfxManager::Kick(float shake, float flash) {
    Engine::ScreenEffects::Shake(shake, 0.35f);
    if (flash > 0) Engine::ScreenEffects::Flash({1, 0.97f, 0.9f, flash}, 0.18f);
}

void VfxManager::BodyIce(Engine::Vector3 position) {
    Engine::ParticleSystem* system = bodyIceVFX.Get();
    if (!system) return;
    system->transform().SetPosition(position);
    system->Emit(BodyIceParticles);
}

void VfxManager::Firework(Engine::Transform& finishPlatform) {
    // The draw below would index an empty vector if this let an empty list through.
    if (fireworksVfx.empty()) return;
    // The last launch fires 14 * 0.2 = 2.8 s after the first, so the platform is held as a
    // reference and tested each time. If it is gone by then, the launch is skipped.
    Engine::Ref<Engine::Transform> platform = &finishPlatform;
    const int kinds = static_cast<int>(fireworksVfx.size());
    for (int k = 0; k < FireworksCount; ++k) {
        // The effect is chosen when the show is scheduled, the place when each launch fires.
        Effect effect = fireworksVfx[static_cast<std::size_t>(Engine::Random::Range(0, kinds))];
        Engine::TweenManager::DelayedCall(
            static_cast<float>(k) * FireworksInterval,
            [platform, effect] {
                if (platform) PlayAt(effect, FireworkPosition(*platform));
            },
            true);
    }
}

// Offsets follow the platform's own axes, so the show turns with it: 4 to 10 units up, 3 to 12
// forward and 2 to 6 to one side. The middle 4 units of width stay free of launches.
Engine::Vector3 VfxManager::FireworkPosition(const Engine::Transform& platform) {
    Engine::Vector3 position = platform.Position() + platform.Up() * (7 + Engine::Random::Range(-3.0f, 3.0f));
    if (Engine::Random::Range(0, 2) == 0)
        position = position + platform.Right() * Engine::Random::Range(2.0f, 6.0f);
    else
        position = position + platform.Right() * Engine::Random::Range(-6.0f, -2.0f);
    return position + platform.Forward() * Engine::Random::Range(3.0f, 12.0f);
}

}  // namespace Vantle::Scripts::Game::Managers
