#pragma once
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace Vantle::Engine {

template <typename T>
class TypeBuilder;
template <typename E>
class EnumBuilder;

/// One live particle, in world space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 1;
    /// Seconds it has left, and had at birth.
    float remainingLifetime = 0;
    float startLifetime = 0;
};

/// How the renderer blends a system's particles over the scene.
enum class ParticleBlend {
    /// See-through, lit by the sun and the sky like the surfaces around them (smoke, frost, debris).
    Alpha,
    /// Light added to what is behind (sparks, flames, flashes, fireworks): they glow, unlit.
    Additive,
};

/// How a particle's look changes from birth to death; the renderer applies it.
struct ParticleLook {
    ParticleBlend blend = ParticleBlend::Alpha;
    /// Multiplies the start colour at the end of a particle's life, reached linearly; the default fades
    /// it out.
    Color endColor{1, 1, 1, 0};
    /// Multiplies the start size at the end of its life.
    float endSize = 1;
    /// The smallest a particle is drawn, as a fraction of its distance from the eye, so that a far
    /// effect still reads as one.
    float minScreenSize = 0.008f;

    /// The colour and size of `p` now.
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;
};

/// The blend names as content writes them.
void Describe(EnumBuilder<ParticleBlend>& e);

/// A value drawn uniformly between two bounds for each particle (a constant when they are equal).
struct ParticleRange {
    float min = 0, max = 0;

    constexpr ParticleRange() = default;
    constexpr ParticleRange(float value) : min(value), max(value) {}  // NOLINT: a constant reads as itself
    constexpr ParticleRange(float min, float max) : min(min), max(max) {}
    constexpr bool operator==(const ParticleRange&) const = default;

    static void Describe(TypeBuilder<ParticleRange>& t);
};

}  // namespace Vantle::Engine
