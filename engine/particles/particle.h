#pragma once
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace Vantle::Engine {

template <typename T>
class TypeBuilder;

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
