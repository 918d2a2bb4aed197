#pragma once
#include <vector>

#include "base/reset_registry.h"
#include "engine/math/vector3.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Vantle::Scripts::Game::Managers {

/// Plays the game's one-shot particle effects. The level scene holds one, with one ready-made effect
/// per kind; each request moves that one instance to the position asked for and plays it, so a
/// second request of a kind moves the same effect. Callers use the static operations only; the last
/// `VfxManager` created provides the effects. A kind without an effect (a scene built without this
/// manager) is skipped.
class VfxManager : public Engine::Component {
    VANTLE_COMPONENT(VfxManager)
public:
    /// Fireworks launched by one `Firework` show.
    static constexpr int FireworksCount = 15;
    /// Unscaled seconds between two launches of a show.
    static constexpr float FireworksInterval = 0.2f;
    /// Particles emitted by `BodyIce`.
    static constexpr int BodyIceParticles = 3;

    /// A plain rope end sticking.
    static void Hit(Engine::Vector3 position) { PlayAt(hitVfx, position); }
    /// A fire rope end sticking.
    static void HitFire(Engine::Vector3 position) { PlayAt(hitFireVFX, position); }
    /// An ice rope end sticking.
    static void HitIce(Engine::Vector3 position) { PlayAt(hitIceVFX, position); }
    /// An electric rope end sticking.
    static void HitElectric(Engine::Vector3 position) { PlayAt(hitElectricVFX, position); }
    /// Enemy deaths, hazards arriving, obstacles and bombs blowing up.
    static void Explosion(Engine::Vector3 position) {
        PlayAt(explosionVfx, position);
        Kick(0.14f, 0.22f);
    }
    /// The fire rope's big explosion and the flying bomb.
    static void ExplosionFire(Engine::Vector3 position) {
        PlayAt(explosionFireVFX, position);
        Kick(0.2f, 0.3f);
    }
    /// The electric rope's blast.
    static void ExplosionElectric(Engine::Vector3 position) {
        PlayAt(explosionElectricVFX, position);
        Kick(0.14f, 0.25f);
    }
    /// A few ice particles on a body (emitted, not replayed).
    static void BodyIce(Engine::Vector3 position);
    /// An armour part breaking.
    static void ArmorExplosion(Engine::Vector3 position) {
        PlayAt(armorExplosionVfx, position);
        Kick(0.06f, 0);
    }
    /// The small blasts of robot attacks.
    static void MiniExplosion(Engine::Vector3 position) { PlayAt(miniExplosionVfx, position); }
    /// A show of 15 fireworks above and beside `finishPlatform`, one every 0.2 s of real time.
    static void Firework(Engine::Transform& finishPlatform);

    /// The effects of the fireworks show (scenes built in code; read when the manager is created).
    void SetFireworks(std::vector<Engine::ParticleSystem*> effects) {
        fireworks.assign(effects.begin(), effects.end());
    }
    /// The explosion effect (scenes built in code; read when the manager is created).
    void SetExplosion(Engine::ParticleSystem* effect) { explosion = effect; }

    /// Forgets the effects (shutdown and tests).
    static void Reset();

    static void Describe(Engine::TypeBuilder<VfxManager>& t);

protected:
    void Awake() override;

private:
    using Effect = Engine::Ref<Engine::ParticleSystem>;
    static void PlayAt(const Effect& effect, Engine::Vector3 position);
    // A blast jolts the picture and, when `flash` is above 0, washes it white for a moment: seen only,
    // the camera and the game stay as they are.
    static void Kick(float shake, float flash);
    static Engine::Vector3 FireworkPosition(const Engine::Transform& platform);

    Effect hit;
    Effect hitFire;
    Effect hitIce;
    Effect hitElectric;
    Effect explosion;
    Effect explosionFire;
    Effect explosionElectric;
    Effect bodyIce;
    std::vector<Effect> fireworks;
    Effect armorExplosion;
    Effect miniExplosion;

    static inline Effect hitVfx;
    static inline Effect hitFireVFX;
    static inline Effect hitIceVFX;
    static inline Effect hitElectricVFX;
    static inline Effect explosionVfx;
    static inline Effect explosionFireVFX;
    static inline Effect explosionElectricVFX;
    static inline Effect bodyIceVFX;
    static inline std::vector<Effect> fireworksVfx;
    static inline Effect armorExplosionVfx;
    static inline Effect miniExplosionVfx;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("VfxManager", &VfxManager::Reset);
};

}  // namespace Vantle::Scripts::Game::Managers
