#pragma once
// Our own CPU particles: no packaged particle library fits, and the game's effects are a few hundred
// billboards that must simulate the same way headless and windowed, from the engine's seed.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/math/color.h"
#include "engine/particles/particle.h"
#include "engine/scene/component.h"

namespace Vantle::Engine {

/// What `Stop` does with the particles alive.
enum class ParticleStopBehavior {
    /// They live out their lifetimes.
    StopEmitting,
    /// They go at once.
    StopEmittingAndClear,
};

/// A CPU particle effect: emits particles at its object's position, in a cone around its forward (or
/// in all directions), and moves them in world space under gravity until their lifetimes end. The
/// renderer draws `Particles()` as billboards.
///
/// A system emits while playing: `EmissionRate` particles a second for `Duration` seconds (again and
/// again when `Looping`). `Stop` ends the emission; `Pause` freezes everything; `Emit(n)` adds particles
/// whatever the state. It is advanced each frame by the scaled frame time unless paused.
/// `Play`, `Stop`, `Pause`, `Clear` and `Simulate` act on the systems of the child objects too unless
/// told otherwise, so that an effect built of several systems acts as one.
///
/// Deterministic: each system draws from its own generator, seeded when it starts from a stopped
/// state, from `RandomSeed` or (with `UseAutoRandomSeed`) by one draw of the engine's `Random`.
class ParticleSystem final : public Component {
    VANTLE_COMPONENT(ParticleSystem)
public:
    /// The fields content may set.
    static void Describe(TypeBuilder<ParticleSystem>& t);
    /// Downward acceleration of a particle with a gravity modifier of 1, units/s^2.
    static constexpr float Gravity = 9.81f;

    /// Starts emitting (from the start of the duration when it was not emitting), or resumes a pause.
    void Play(bool withChildren = true);
    /// Ends the emission; with `StopEmittingAndClear` also removes the particles.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    /// Freezes the system; `Play` resumes it.
    void Pause(bool withChildren = true);
    /// Removes every particle; the emission goes on as it was.
    void Clear(bool withChildren = true);
    /// Advances by `seconds` at once and leaves the system paused (`Play` then goes on from there). With
    /// `restart`, first clears it and starts the emission from the beginning, as `Play` would.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    /// Adds `count` particles now (up to `MaxParticles`), playing or not.
    void Emit(int count);

    /// Emitting, or with particles alive, and not paused.
    bool IsPlaying() const;
    bool IsEmitting() const { return emitting && !paused; }
    bool IsPaused() const { return paused; }
    /// Not emitting and no particle alive.
    bool IsStopped() const { return !emitting && particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// The live particles, world space, in no particular order.
    const std::vector<Particle>& Particles() const { return particles; }
    /// Seconds into the current pass of the duration.
    float Time() const { return time; }

    /// Seconds of one emission pass.
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    bool Looping() const { return looping; }
    void SetLooping(bool value) { looping = value; }
    /// Whether the system starts playing each time it is enabled.
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    /// Particles a second while emitting.
    float EmissionRate() const { return emissionRate; }
    void SetEmissionRate(float value) { emissionRate = value; }
    int MaxParticles() const { return maxParticles; }
    void SetMaxParticles(int value) { maxParticles = value; }
    ParticleRange StartLifetime() const { return startLifetime; }
    void SetStartLifetime(ParticleRange value) { startLifetime = value; }
    ParticleRange StartSpeed() const { return startSpeed; }
    void SetStartSpeed(ParticleRange value) { startSpeed = value; }
    ParticleRange StartSize() const { return startSize; }
    void SetStartSize(ParticleRange value) { startSize = value; }
    Color StartColor() const { return startColor; }
    void SetStartColor(Color value) { startColor = value; }
    /// Multiplies `Gravity` (0: particles fly straight).
    float GravityModifier() const { return gravityModifier; }
    void SetGravityModifier(float value) { gravityModifier = value; }
    /// Half-angle in degrees of the cone of start directions around the object's forward; 180 or more
    /// emits in all directions.
    float ShapeAngle() const { return shapeAngle; }
    void SetShapeAngle(float degrees) { shapeAngle = degrees; }
    /// Particles start anywhere in a ball of this radius around the object's position.
    float ShapeRadius() const { return shapeRadius; }
    void SetShapeRadius(float value) { shapeRadius = value; }
    std::uint32_t RandomSeed() const { return randomSeed; }
    void SetRandomSeed(std::uint32_t value) { randomSeed = value; }
    bool UseAutoRandomSeed() const { return useAutoRandomSeed; }
    void SetUseAutoRandomSeed(bool value) { useAutoRandomSeed = value; }
    /// The fraction of its speed a particle loses each second (0: none), so that a burst flies out
    /// and settles.
    float Drag() const { return drag; }
    void SetDrag(float value) { drag = value; }
    /// How the renderer draws the particles (blend, fading, growth).
    ParticleLook Look() const { return {blend, endColor, endSize}; }
    void SetLook(const ParticleLook& value) {
        blend = value.blend;
        endColor = value.endColor;
        endSize = value.endSize;
    }

protected:
    /// Plays from the start when `PlayOnAwake` is set.
    void OnEnable() override;
    /// Advances by the frame time.
    void Update() override;

private:
    template <typename F>
    void ForSystems(bool withChildren, F&& action);
    void PlaySelf();
    void SimulateSelf(float seconds, bool restart);
    void Restart();
    void Advance(float seconds);
    void Step(float dt);
    void Spawn();
    float NextUnit();
    float Draw(ParticleRange range) { return range.min + (range.max - range.min) * NextUnit(); }

    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float emissionRate = 10;
    int maxParticles = 1000;
    ParticleRange startLifetime{5};
    ParticleRange startSpeed{5};
    ParticleRange startSize{1};
    Color startColor = Color::White();
    float gravityModifier = 0;
    float shapeAngle = 25;
    float shapeRadius = 0;
    std::uint32_t randomSeed = 0;
    bool useAutoRandomSeed = true;
    float drag = 0;
    ParticleBlend blend = ParticleBlend::Alpha;
    Color endColor{1, 1, 1, 0};
    float endSize = 1;

    bool emitting = false;
    bool paused = false;
    float time = 0;
    float emissionDebt = 0;  // fractional particles owed to the rate
    std::mt19937 generator;
    std::vector<Particle> particles;
};

}  // namespace Vantle::Engine
