/*
 * Four plain floats with a per-channel blend and exact comparison; no channel is clamped, and a
 * default-made colour is opaque white.
 */
#pragma once

namespace Vantle::Engine {

/// A linear RGBA colour, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // `t` is not clamped: 0 to 1 at 1.5 gives 1.5.
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace Vantle::Engine
