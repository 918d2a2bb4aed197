#include "engine/particles/particle_system.h"
#include "engine/reflection/type_builder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/random.h"
#include "engine/reflection/enum_builder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace Vantle::Engine {
namespace {
// Long advances (Simulate) go in steps no longer than this, so that gravity integrates the same way
// whether the time comes in one call or frame by frame at 30 fps or more.
constexpr float kMaxStep = 1.0f / 30.0f;
}  // namespace

template <typename F>
void ParticleSystem::ForSystems(bool withChildren, F&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    // This object first, then the children depth first; inactive children are left alone.
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::PlaySelf() {
    paused = false;
    if (emitting) return;
    if (particles.empty()) Restart();
    emitting = true;
    time = 0;
    emissionDebt = 0;
}

void ParticleSystem::Restart() {
    // A new seed for each start from nothing, so that repeated bursts of one effect differ.
    std::uint32_t seed = useAutoRandomSeed
                             ? static_cast<std::uint32_t>(Random::Range(0, std::numeric_limits<int>::max()))
                             : randomSeed;
    generator.seed(seed);
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForSystems(withChildren, [behavior](ParticleSystem& s) {
        s.emitting = false;
        s.paused = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) s.particles.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.paused = true; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.particles.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForSystems(withChildren, [seconds, restart](ParticleSystem& s) { s.SimulateSelf(seconds, restart); });
}

void ParticleSystem::SimulateSelf(float seconds, bool restart) {
    if (restart) {
        particles.clear();
        emitting = false;
        PlaySelf();
    }
    Advance(seconds);
    paused = true;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

bool ParticleSystem::IsPlaying() const {
    return !paused && (emitting || !particles.empty());
}

void ParticleSystem::OnEnable() {
    if (!playOnAwake) return;
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    PlaySelf();
}

void ParticleSystem::Update() {
    if (!paused) Advance(Engine::Time::DeltaTime());
}

void ParticleSystem::Advance(float seconds) {
    while (seconds > 0) {
        float dt = std::min(seconds, kMaxStep);
        Step(dt);
        seconds -= dt;
    }
}

void ParticleSystem::Step(float dt) {
    // Age and move the living first: particles born in this step start at the emitter.
    const Vector3 gravity{0, -Gravity * gravityModifier, 0};
    for (std::size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0) {
            p = particles.back();
            particles.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        if (drag > 0) p.velocity = p.velocity * std::exp(-drag * dt);
        p.position += p.velocity * dt;
        ++i;
    }
    if (!emitting) return;
    float emitTime = dt;
    if (!looping && time + dt >= duration) {
        emitTime = std::max(duration - time, 0.0f);
        emitting = false;
    }
    time += dt;
    if (looping && duration > 0) time = std::fmod(time, duration);
    emissionDebt += emissionRate * emitTime;
    // A debt within rounding of a whole particle is whole: 6 frames of 1/60 s at 10 a second make one.
    int count = static_cast<int>(emissionDebt + 1e-4f);
    emissionDebt -= static_cast<float>(count);
    Emit(count);
}

float ParticleSystem::NextUnit() {
    // 24 bits of the generator as a float in [0, 1]: the same numbers on every standard library, which
    // std::uniform_real_distribution does not promise.
    return static_cast<float>(generator() >> 8) / static_cast<float>((1u << 24) - 1);
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(particles.size()) >= maxParticles) return;
    const Transform& t = transform();
    // A direction in the cone: cos(angle) uniform gives an even spread over the cap of the sphere.
    float angle = std::min(shapeAngle, 180.0f) * std::numbers::pi_v<float> / 180.0f;
    float cosTheta = 1.0f - NextUnit() * (1.0f - std::cos(angle));
    float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    float phi = NextUnit() * 2.0f * std::numbers::pi_v<float>;
    Vector3 direction = t.Rotation() * Vector3{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
    Vector3 position = t.Position();
    if (shapeRadius > 0) {
        // Uniform in the ball: a direction drawn as above, with a radius growing as the cube root.
        float z = 1.0f - 2.0f * NextUnit();
        float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        float a = NextUnit() * 2.0f * std::numbers::pi_v<float>;
        position += Vector3{r * std::cos(a), r * std::sin(a), z} * (shapeRadius * std::cbrt(NextUnit()));
    }
    Particle p;
    p.position = position;
    p.velocity = direction * Draw(startSpeed);
    p.color = startColor;
    p.size = Draw(startSize);
    p.startLifetime = p.remainingLifetime = std::max(Draw(startLifetime), 1e-4f);
    particles.push_back(p);
}

}  // namespace Vantle::Engine

namespace Vantle::Engine {

void ParticleRange::Describe(TypeBuilder<ParticleRange>& t) {
    t.Field("min", &ParticleRange::min).Field("max", &ParticleRange::max);
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
    t.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed)
        .Field("drag", &ParticleSystem::drag)
        .Field("blend", &ParticleSystem::blend)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("endSize", &ParticleSystem::endSize);
}

void Describe(EnumBuilder<ParticleBlend>& e) {
    e.Value("Alpha", ParticleBlend::Alpha).Value("Additive", ParticleBlend::Additive);
}

namespace {
// How far through its life a particle is, 0 at birth to 1 at its end.
float Age(const Particle& p) {
    return p.startLifetime > 0 ? std::clamp(1 - p.remainingLifetime / p.startLifetime, 0.0f, 1.0f) : 0;
}
}  // namespace

Color ParticleLook::ColorOf(const Particle& p) const {
    const float t = Age(p);
    const Color k = Color::Lerp(Color::White(), endColor, t);
    return {p.color.r * k.r, p.color.g * k.g, p.color.b * k.b, p.color.a * k.a};
}

float ParticleLook::SizeOf(const Particle& p) const {
    const float t = Age(p);
    return p.size * (1 + (endSize - 1) * t);
}

}  // namespace Vantle::Engine
