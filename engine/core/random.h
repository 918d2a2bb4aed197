#pragma once
#include <cstdint>
#include <random>

namespace Vantle::Engine {

/// The engine's one random generator, seedable from the command line and by tests.
class Random {
public:
    /// Restarts the sequence from `seed`.
    static void InitState(std::uint64_t seed);
    /// A real in [min, max], both ends included.
    static float Range(float min, float max);
    /// An integer in [min, max): the upper end is excluded; returns min when max <= min.
    static int Range(int min, int max);
    /// A real in [0, 1].
    static float Value();

private:
    static std::mt19937_64& Engine();
};

}  // namespace Vantle::Engine
