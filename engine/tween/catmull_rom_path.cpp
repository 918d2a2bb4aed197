/*
 * Turns way points into a polyline once, in the constructor, and then answers position queries by
 * distance along it. `samples` and `lengths` run in parallel and hold at least one entry even for
 * an empty input, which `PointAt` and `Length` rely on.
 */
#include "engine/tween/catmull_rom_path.h"

#include <algorithm>

namespace Vantle::Engine {
namespace {
// Uniform Catmull-Rom between p1 and p2, t in [0, 1].
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}
}  // namespace

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, bool closed, int subdivisions) {
    subdivisions = std::max(subdivisions, 1);
    const int n = static_cast<int>(points.size());
    const int segments = n < 2 ? 0 : (closed ? n : n - 1);
    // Beyond the ends of an open path the end points are repeated, which keeps the curve from
    // overshooting there.
    auto at = [&](int i) {
        // The second modulo handles the neighbour before the first point: with n = 4, -1 % 4 is
        // -1, and adding 4 gives index 3.
        if (closed) return points[static_cast<std::size_t>(((i % n) + n) % n)];
        return points[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
    };
    for (int s = 0; s < segments; ++s) {
        samples.push_back(at(s));  // the way point itself, not a computed approximation of it
        for (int k = 1; k < subdivisions; ++k)
            samples.push_back(CatmullRom(at(s - 1), at(s), at(s + 1), at(s + 2),
                                         static_cast<float>(k) / static_cast<float>(subdivisions)));
    }
    // Each segment leaves out its own end, so the last one is added here: four open points with 10
    // subdivisions give 3 * 10 + 1 = 31 samples.
    samples.push_back(n == 0 ? Vector3{} : (closed ? points.front() : points.back()));
    lengths.reserve(samples.size());
    lengths.push_back(0);
    for (std::size_t i = 1; i < samples.size(); ++i)
        lengths.push_back(lengths.back() + Vector3::Distance(samples[i - 1], samples[i]));
}

Vector3 CatmullRomPath::PointAt(float fraction) const {
    if (fraction <= 0 || samples.size() == 1) return samples.front();
    if (fraction >= 1) return samples.back();
    const float d = fraction * Length();
    // Finds the first sample beyond `d`. As `lengths[0]` is 0 and `d` is not negative, `i` is at
    // least 1; the cap covers `d` reaching the full length. With lengths 0, 2, 6 and fraction 0.5,
    // `d` is 3, `i` is 2 and `t` is 0.25.
    const auto it = std::upper_bound(lengths.begin(), lengths.end(), d);
    const std::size_t i = static_cast<std::size_t>(
        std::min<std::ptrdiff_t>(it - lengths.begin(), static_cast<std::ptrdiff_t>(lengths.size() - 1)));
    const float span = lengths[i] - lengths[i - 1];
    const float t = span > 0 ? (d - lengths[i - 1]) / span : 0;
    return Vector3::LerpUnclamped(samples[i - 1], samples[i], t);
}

}  // namespace Vantle::Engine
