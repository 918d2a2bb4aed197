#include "engine/ui/ui_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Vantle::Engine {
namespace {

constexpr int kSize = 64;

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Coverage of a pixel by a shape whose signed distance (negative inside) is `d` pixels.
float Coverage(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

template <typename Shade>
Texture Paint(Shade shade) {
    std::vector<std::uint8_t> rgba(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres, y up from the bottom (rows are stored from the top).
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(kSize - 1 - y) + 0.5f;
            float r = 1, g = 1, b = 1, a = 0;
            shade(px, py, r, g, b, a);
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kSize + x) * 4];
            p[0] = Byte(r);
            p[1] = Byte(g);
            p[2] = Byte(b);
            p[3] = Byte(a);
        }
    return Texture(kSize, kSize, std::move(rgba));
}

Texture Rounded() {
    const float radius = kSize * RoundedCornerFraction, half = kSize * 0.5f;
    return Paint([&](float x, float y, float& r, float& g, float& b, float& a) {
        const float qx = std::max(std::abs(x - half) - (half - radius), 0.0f);
        const float qy = std::max(std::abs(y - half) - (half - radius), 0.0f);
        a = Coverage(std::sqrt(qx * qx + qy * qy) - radius + 0.5f);
        // Lighter towards the top; a darker lip along the bottom edge.
        float k = 0.95f + 0.05f * (y / kSize);
        if (y < 5) k *= 0.78f;
        r = g = b = k;
    });
}

Texture Circle() {
    const float half = kSize * 0.5f;
    return Paint([&](float x, float y, float& r, float& g, float& b, float& a) {
        const float d = std::hypot(x - half, y - half);
        a = Coverage(d - half + 0.5f);
        r = g = b = 1;
    });
}

Texture Coin() {
    const float half = kSize * 0.5f;
    return Paint([&](float x, float y, float& r, float& g, float& b, float& a) {
        const float d = std::hypot(x - half, y - half);
        a = Coverage(d - half + 0.5f);
        // A darker rim, a raised inner ring, and a shine towards the top left.
        const float rim = d > half - 3 ? 0.75f : (std::abs(d - (half - 9)) < 1.0f ? 0.85f : 1.0f);
        const float shine =
            std::max(0.0f, 1 - std::hypot(x - half * 0.7f, y - half * 1.35f) / (half * 0.35f));
        r = std::min(1.0f, (0.945f + 0.2f * shine) * rim);
        g = std::min(1.0f, (0.77f + 0.25f * shine) * rim);
        b = std::min(1.0f, (0.06f + 0.45f * shine) * rim);
    });
}

Texture Video() {
    // A screen 0.84 wide and 0.64 high with round corners; the play triangle points right.
    const float half = kSize * 0.5f, hw = kSize * 0.42f, hh = kSize * 0.32f, corner = kSize * 0.12f;
    const float tip = half + kSize * 0.17f, back = half - kSize * 0.11f, spread = kSize * 0.16f;
    return Paint([&](float x, float y, float& r, float& g, float& b, float& a) {
        const float qx = std::max(std::abs(x - half) - (hw - corner), 0.0f);
        const float qy = std::max(std::abs(y - half) - (hh - corner), 0.0f);
        const float screen = std::sqrt(qx * qx + qy * qy) - corner;
        // The triangle's distance: the largest of its three edges' (negative inside).
        const float slope = spread / (tip - back), norm = std::sqrt(1 + slope * slope);
        const float edge = (std::abs(y - half) - slope * (tip - x)) / norm;
        const float triangle = std::max(back - x, edge);
        a = Coverage(std::max(screen, -triangle) + 0.5f);
        r = g = b = 1;
    });
}

}  // namespace

const Texture* ShapeTexture(ImageShape shape) {
    // Immutable after they are made, and drawn in every world: process-wide on purpose.
    static const Texture rounded = Rounded(), circle = Circle(), coin = Coin(), video = Video();
    switch (shape) {
        case ImageShape::Rectangle:
            return nullptr;
        case ImageShape::Rounded:
            return &rounded;
        case ImageShape::Circle:
            return &circle;
        case ImageShape::Coin:
            return &coin;
        case ImageShape::Video:
            return &video;
    }
    return nullptr;
}

}  // namespace Vantle::Engine
