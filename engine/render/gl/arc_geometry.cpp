#include "engine/render/gl/arc_geometry.h"

#include <algorithm>
#include <cmath>

namespace Vantle::Engine {
namespace {

// The jags need numbers that depend on the seed alone and never touch the game's random stream (the
// drawing must not change what the game does): a small counter-based hash does.
class Jitter {
public:
    explicit Jitter(std::uint32_t seed) : state(seed * 0x9E3779B9u + 0x7F4A7C15u) {}
    /// A number in -1..1.
    float Next() {
        std::uint32_t x = (state += 0x6D2B79F5u);
        x = (x ^ (x >> 15)) * (x | 1u);
        x ^= x + (x ^ (x >> 7)) * (x | 61u);
        x ^= x >> 14;
        return static_cast<float>(x) / 2147483647.5f - 1.0f;
    }

private:
    std::uint32_t state;
};

// Two directions across `along` (unit length), at right angles to it and to each other.
void Across(Vector3 along, Vector3& a, Vector3& b) {
    const Vector3 helper = std::abs(along.y) < 0.9f ? Vector3::Up() : Vector3::Right();
    a = Vector3::Cross(along, helper).Normalized();
    b = Vector3::Cross(along, a).Normalized();
}

std::vector<Vector3> Jagged(Vector3 from, Vector3 to, float jag, Jitter& jitter) {
    const Vector3 chord = to - from;
    const float length = chord.Magnitude();
    if (length < 1e-4f) return {from, to};
    // About one bend every 12 cm, at least three, so a short crackle still zigzags.
    const int bends = std::clamp(static_cast<int>(length / 0.12f), 3, 14);
    Vector3 a, b;
    Across(chord / length, a, b);
    std::vector<Vector3> points{from};
    for (int i = 1; i <= bends; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(bends + 1);
        // Pushed off most in the middle; a bend also slides a little along the arc.
        const float reach = jag * length * std::sin(3.14159265f * t);
        const float slide = 0.35f * jitter.Next() / static_cast<float>(bends + 1);
        points.push_back(from + chord * (t + slide) + a * (reach * jitter.Next()) +
                         b * (reach * jitter.Next()));
    }
    points.push_back(to);
    return points;
}

void AppendStrip(std::vector<FlatVertex>& out, const std::vector<Vector3>& points, Color color, float width,
                 Vector3 eye) {
    const float half = width * 0.5f;
    // Each point's side faces the eye across the average of the stretches meeting there, so that the
    // strip has no gaps at its bends.
    std::vector<Vector3> sides(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 prev = points[i == 0 ? 0 : i - 1], next = points[std::min(i + 1, points.size() - 1)];
        Vector3 side = Vector3::Cross(next - prev, eye - points[i]).Normalized();
        if (side.SqrMagnitude() == 0) side = Vector3::Right();
        sides[i] = side * half;
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const FlatVertex a0{points[i] - sides[i], color, {0.5f, 0}},
            a1{points[i] + sides[i], color, {0.5f, 1}};
        const FlatVertex b0{points[i + 1] - sides[i + 1], color, {0.5f, 0}},
            b1{points[i + 1] + sides[i + 1], color, {0.5f, 1}};
        out.insert(out.end(), {a0, a1, b1, a0, b1, b0});
    }
}

}  // namespace

std::vector<Vector3> ArcPoints(const ArcStroke& stroke) {
    if ((stroke.to - stroke.from).SqrMagnitude() < 1e-8f) return {};
    Jitter jitter(stroke.seed);
    return Jagged(stroke.from, stroke.to, stroke.jag, jitter);
}

void AppendArc(std::vector<FlatVertex>& out, const ArcStroke& stroke, Vector3 eye) {
    const std::vector<Vector3> points = ArcPoints(stroke);
    if (points.size() < 2) return;
    AppendStrip(out, points, stroke.color, stroke.width, eye);
    // A fork from a bend in the first half, a third as long as the arc, thinner and dimmer.
    Jitter jitter(stroke.seed ^ 0xA5A5A5A5u);
    const std::size_t at = 1 + static_cast<std::size_t>((jitter.Next() * 0.5f + 0.5f) * 0.49f *
                                                        static_cast<float>(points.size() - 2));
    const Vector3 chord = stroke.to - stroke.from;
    Vector3 a, b;
    Across(chord.Normalized(), a, b);
    const float length = chord.Magnitude() / 3;
    const Vector3 end = points[at] + chord.Normalized() * (length * 0.6f) + a * (length * jitter.Next()) +
                        b * (length * jitter.Next());
    Color dim = stroke.color;
    dim.a *= 0.7f;
    AppendStrip(out, Jagged(points[at], end, stroke.jag, jitter), dim, stroke.width * 0.6f, eye);
}

}  // namespace Vantle::Engine
