#pragma once
// The id of everything that can be destroyed (objects and components), apart from the registry
// that issues it, so that systems below the scene (sequences, tweens) can name an owner.
#include <cstdint>

namespace Vantle::Engine {

/// A generational id. The zero id is never issued and stands for "none".
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr bool IsNone() const { return generation == 0; }
};

}  // namespace Vantle::Engine
