/*
 * Builds the triangles for ropes, hooks, frost and darts on the CPU. LimitSag returns an adjusted
 * copy of a rope's points, while the Append functions add unindexed triangles to the end of the
 * caller's list, so several shapes can share one list. Hooks, frost crystals and darts are put
 * together from AppendFrustum pieces, with AppendTwoSided for the dart's flights. Input too short
 * or without a direction adds nothing.
 */
#include "engine/render/gl/rope_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vantle::Engine {
namespace {

constexpr float kRopePi = std::numbers::pi_v<float>;

// Any unit vector square to `d`.
Vector3 Perpendicular(Vector3 d) {
    // Crossing with a nearly parallel hint would give a vector close to zero, so a steep direction
    // such as y = 0.95 is crossed with Right instead of Up.
    const Vector3 hint = std::abs(d.y) < 0.9f ? Vector3::Up() : Vector3::Right();
    return Vector3::Cross(d, hint).Normalized();
}

// A cone (radius 0 at `tip`) or a frustum between two rings, as triangles.
void AppendFrustum(std::vector<LitVertex>& out, Vector3 a, float ra, Vector3 b, float rb, int sides,
                   Color color) {
    const Vector3 axis = (b - a).Normalized();
    // With both ends in one place there is no axis to build rings around.
    if (axis.SqrMagnitude() == 0) return;
    const Vector3 x = Perpendicular(axis), y = Vector3::Cross(axis, x);
    // Side normals lean along the axis by the radius lost per unit of length: from 0.2 down to 0
    // over a length of 0.4 gives 0.5. The floor keeps very short pieces from dividing by almost
    // nothing.
    const float slope = (ra - rb) / std::max(Vector3::Distance(a, b), 1e-4f);
    auto ring = [&](int k) {
        const float phi = 2 * kRopePi * static_cast<float>(k) / static_cast<float>(sides);
        return x * std::cos(phi) + y * std::sin(phi);
    };
    // Each side adds two triangles, six vertices. At a radius of 0 two corners meet and one of the
    // two has no area. The ends stay open.
    for (int k = 0; k < sides; ++k) {
        const Vector3 d0 = ring(k), d1 = ring(k + 1);
        const Vector3 n0 = (d0 + axis * slope).Normalized(), n1 = (d1 + axis * slope).Normalized();
        const LitVertex p{a + d0 * ra, n0, {0, 0}, color}, q{a + d1 * ra, n1, {0, 1}, color};
        const LitVertex r{b + d0 * rb, n0, {1, 0}, color}, s{b + d1 * rb, n1, {1, 1}, color};
        out.insert(out.end(), {p, r, s, p, s, q});
    }
}

// A flat triangle seen from both sides.
void AppendTwoSided(std::vector<LitVertex>& out, Vector3 a, Vector3 b, Vector3 c, Color color) {
    const Vector3 n = Vector3::Cross(b - a, c - a).Normalized();
    if (n.SqrMagnitude() == 0) return;
    // The second copy has the opposite winding and a negated normal, so each side is lit by its
    // own normal.
    out.insert(out.end(), {LitVertex{a, n, {0, 0}, color}, LitVertex{b, n, {1, 0}, color},
                           LitVertex{c, n, {0, 1}, color}, LitVertex{a, -n, {0, 0}, color},
                           LitVertex{c, -n, {0, 1}, color}, LitVertex{b, -n, {1, 0}, color}});
}

}  // namespace

std::vector<Vector3> LimitSag(const std::vector<Vector3>& points, const RopeLook& look) {
    std::vector<Vector3> result = points;
    // Both ends stay fixed, so without a point between them there is nothing to move.
    if (points.size() < 3) return result;
    const Vector3 a = points.front(), b = points.back();
    const float chord = Vector3::Distance(a, b);
    // For example, a chord of 10 with a fraction of 0.05 and an allowance of 0.1 allows 0.6. If
    // the worst point is 2.4 away, k is 0.25, and a point 2 off the chord ends up 0.5 off it.
    const float allowed = chord * look.sagFraction + look.sagAllowance;
    // Each point's place along the chord follows its place along the rope, so the scaled rope keeps
    // its even spacing.
    std::vector<float> along(points.size(), 0);
    for (std::size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + Vector3::Distance(points[i], points[i - 1]);
    const float total = along.back();
    // Points that all coincide would otherwise divide by zero below.
    if (total <= 0) return result;
    float worst = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        worst = std::max(worst, Vector3::Distance(points[i], Vector3::LerpUnclamped(a, b, along[i] / total)));
    if (worst <= allowed) return result;
    const float k = allowed / worst;
    // One factor for all inner points keeps the rope's shape and merely flattens it; the ends are
    // skipped so that they stay exactly where they were.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Vector3 onChord = Vector3::LerpUnclamped(a, b, along[i] / total);
        result[i] = onChord + (points[i] - onChord) * k;
    }
    return result;
}

void AppendTube(std::vector<LitVertex>& out, const std::vector<Vector3>& input, Color color,
                const RopeLook& look) {
    // Particles on top of each other give no direction: drop them.
    std::vector<Vector3> points;
    points.reserve(input.size());
    // Compared with the last point kept, not the last one read, so a run of tiny steps still adds
    // a point once it has moved more than 1e-4 in total.
    for (const Vector3& p : input)
        if (points.empty() || (p - points.back()).SqrMagnitude() > 1e-8f) points.push_back(p);
    if (points.size() < 2) return;
    const int sides = std::max(look.sides, 3);
    const std::size_t n = points.size();
    std::vector<Vector3> tangents(n);
    // Inner points take the direction between their two neighbours, which smooths the bend; the
    // clamped indices make the ends use their single segment.
    for (std::size_t i = 0; i < n; ++i)
        tangents[i] = (points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0]).Normalized();
    // Parallel transport: each ring's reference direction is the last one's, made square to the new
    // tangent, so the tube never twists round on itself.
    std::vector<Vector3> normals(n);
    normals[0] = Perpendicular(tangents[0]);
    for (std::size_t i = 1; i < n; ++i) {
        // Takes away the part along the new tangent: normal (1, 0, 0) with tangent (0.6, 0.8, 0)
        // leaves (0.64, -0.48, 0), which normalises to (0.8, -0.6, 0).
        Vector3 v = normals[i - 1] - tangents[i] * Vector3::Dot(normals[i - 1], tangents[i]);
        // When the old normal runs along the new tangent nothing is left to normalise, so a fresh
        // reference is picked.
        normals[i] = v.SqrMagnitude() > 1e-8f ? v.Normalized() : Perpendicular(tangents[i]);
    }
    // Normal and binormal are unit length and square to each other, so the result serves as both
    // the offset direction and the surface normal.
    auto around = [&](std::size_t i, int k) {
        const float phi = 2 * kRopePi * static_cast<float>(k) / static_cast<float>(sides);
        const Vector3 binormal = Vector3::Cross(tangents[i], normals[i]);
        return normals[i] * std::cos(phi) + binormal * std::sin(phi);
    };
    // Six vertices per side of each segment: 10 points with 8 sides need 9 * 8 * 6 = 432.
    out.reserve(out.size() + (n - 1) * static_cast<std::size_t>(sides) * 6);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // u follows the point's index rather than the distance walked, so uneven spacing stretches
        // the texture.
        const float u0 = static_cast<float>(i) / static_cast<float>(n - 1);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
        for (int k = 0; k < sides; ++k) {
            const float v0 = static_cast<float>(k) / static_cast<float>(sides);
            const float v1 = static_cast<float>(k + 1) / static_cast<float>(sides);
            const Vector3 a0 = around(i, k), a1 = around(i, k + 1), b0 = around(i + 1, k),
                          b1 = around(i + 1, k + 1);
            const LitVertex p{points[i] + a0 * look.radius, a0, {u0, v0}, color};
            const LitVertex q{points[i] + a1 * look.radius, a1, {u0, v1}, color};
            const LitVertex r{points[i + 1] + b0 * look.radius, b0, {u1, v0}, color};
            const LitVertex s{points[i + 1] + b1 * look.radius, b1, {u1, v1}, color};
            out.insert(out.end(), {p, r, s, p, s, q});
        }
    }
}

void AppendHook(std::vector<LitVertex>& out, Vector3 tip, Vector3 direction, const RopeLook& look) {
    const Vector3 d = direction.Normalized();
    if (d.SqrMagnitude() == 0) return;
    const float length = look.hookLength, r = look.radius;
    const Color c = look.hookColor;
    // The tip is the fixed end: the hook extends backwards from it, against the direction.
    const Vector3 base = tip - d * length;
    // The shank, then the point.
    AppendFrustum(out, base, r * 0.9f, tip - d * (length * 0.3f), r * 0.9f, 6, c);
    AppendFrustum(out, tip - d * (length * 0.3f), r * 1.6f, tip, 0, 6, c);
    // Three barbs from behind the point, bent back and out.
    const Vector3 x = Perpendicular(d), y = Vector3::Cross(d, x);
    for (int k = 0; k < 3; ++k) {
        const float phi = 2 * kRopePi * static_cast<float>(k) / 3.0f;
        const Vector3 out_ = x * std::cos(phi) + y * std::sin(phi);
        // In hook lengths, a barb leaves the axis 0.35 behind the tip, has its elbow 0.45 behind
        // and 0.35 out, and ends 0.2 behind and 0.4 out.
        const Vector3 root = tip - d * (length * 0.35f);
        const Vector3 elbow = root + out_ * (length * 0.35f) - d * (length * 0.1f);
        const Vector3 end = elbow + d * (length * 0.25f) + out_ * (length * 0.05f);
        AppendFrustum(out, root, r * 0.7f, elbow, r * 0.6f, 5, c);
        AppendFrustum(out, elbow, r * 0.6f, end, 0, 5, c);
    }
}

void AppendFrost(std::vector<LitVertex>& out, const std::vector<Vector3>& points, const RopeLook& look) {
    // A spacing of zero or less would keep the cluster loop below from ever ending.
    if (points.size() < 2 || look.frostSpacing <= 0) return;
    const float r = look.radius;
    int cluster = 0;
    float next = look.frostSpacing * 0.5f;  // distance along the rope of the next cluster
    float walked = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 a = points[i], b = points[i + 1];
        const float length = Vector3::Distance(a, b);
        if (length <= 1e-6f) continue;
        const Vector3 along = (b - a) / length;
        const Vector3 x = Perpendicular(along), y = Vector3::Cross(along, x);
        // Distances run on across segments. With a spacing of 0.5 and segments of 0.6, the first
        // cluster sits at 0.25 and the next at 0.75, which is 0.15 into the second segment.
        for (; next <= walked + length; next += look.frostSpacing, ++cluster) {
            const Vector3 at = a + along * (next - walked);
            // Turned by an odd angle each time and of two sizes, so the crystals do not line up.
            const float turn = static_cast<float>(cluster) * 1.9f;
            const float size = look.frostLength * (cluster % 2 == 0 ? 1.0f : 0.7f);
            for (int k = 0; k < 3; ++k) {
                const float phi = turn + 2 * kRopePi * static_cast<float>(k) / 3.0f;
                const Vector3 outward = x * std::cos(phi) + y * std::sin(phi);
                const Vector3 slant = (outward + along * 0.4f).Normalized();
                // The base starts at 0.6 of the radius, inside the rope, so no gap shows where the
                // crystal leaves the surface.
                AppendFrustum(out, at + outward * (r * 0.6f), r * 0.55f, at + outward * r + slant * size, 0,
                              4, look.frostColor);
            }
        }
        walked += length;
    }
}

void AppendDart(std::vector<LitVertex>& out, Vector3 tip, Vector3 direction, Color flights,
                const RopeLook& look) {
    const Vector3 d = direction.Normalized();
    if (d.SqrMagnitude() == 0) return;
    const float length = look.dartLength, r = look.radius;
    const Color steel = look.hookColor;
    const Vector3 back = tip - d * length;
    const Vector3 neck = tip - d * (length * 0.38f);
    // The shaft, a collar, then a long point.
    AppendFrustum(out, back, r * 1.3f, neck, r * 1.3f, 6, steel);
    // The collar takes the flights' colour and covers the last 0.08 of the length before the neck,
    // where the wider point begins.
    AppendFrustum(out, neck - d * (length * 0.08f), r * 2.4f, neck, r * 2.4f, 8, flights);
    AppendFrustum(out, neck, r * 2.8f, tip, 0, 8, steel);
    // Four flights swept back from the shaft's rear.
    const Vector3 x = Perpendicular(d), y = Vector3::Cross(d, x);
    for (int k = 0; k < 4; ++k) {
        // Quarter turns starting at 45 degrees: 45, 135, 225 and 315.
        const float phi = kRopePi * 0.25f + kRopePi * 0.5f * static_cast<float>(k);
        const Vector3 outward = x * std::cos(phi) + y * std::sin(phi);
        const Vector3 root = back + outward * r;
        // The outer corner lies 7 radii from the axis and slightly behind the shaft's end, which
        // gives the swept shape.
        AppendTwoSided(out, root, root + d * (length * 0.34f),
                       root + outward * (r * 6.0f) - d * (length * 0.08f), flights);
    }
}

}  // namespace Vantle::Engine
