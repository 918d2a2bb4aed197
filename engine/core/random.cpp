/*
 * Draws every number from one 64-bit generator held by the current world, so the same seed and the
 * same order of calls give the same results.
 */
#include "engine/core/random.h"

#include "engine/core/world.h"

namespace Vantle::Engine {
namespace {
struct RandomState : WorldPartState {
    static constexpr WorldPart Part = WorldPart::Random;
    std::mt19937_64 generator{0x5eed};
};
}  // namespace

std::mt19937_64& Random::Engine() {
    return World::Current().Get<RandomState>().generator;
}

void Random::InitState(std::uint64_t seed) {
    Engine().seed(seed);
}

float Random::Value() {
    // 24 random bits give every float in [0, 1] on an even grid, 1 included.
    return static_cast<float>(Engine()() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    // An empty range draws nothing, so the sequence does not advance.
    if (max <= min) return min;
    // Subtracted in 64 bits, since the full int range overflows an int. For Range(3, 7) the span
    // is 4, and a draw of 10 gives 3 + 2 = 5.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Engine()() % span));
}

}  // namespace Vantle::Engine
