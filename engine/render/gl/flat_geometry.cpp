#include "engine/render/gl/flat_geometry.h"

#include <algorithm>

#include "engine/particles/particle.h"

namespace Vantle::Engine {

void AppendRopeStrip(std::vector<FlatVertex>& out, const std::vector<Vector3>& points, float width,
                     Color color, const CameraFrame& camera) {
    if (points.size() < 2) return;
    const float half = width * 0.5f;
    // The side direction at each point: across the rope and across the line of sight. Where it cannot
    // be found (particles on top of each other, or the rope pointing at the camera) keep the last one.
    std::vector<Vector3> sides(points.size());
    Vector3 last = camera.right;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vector3 tangent = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        Vector3 side = Vector3::Cross(tangent, camera.position - points[i]).Normalized();
        if (side.SqrMagnitude() > 0) last = side;
        sides[i] = last * half;
    }
    out.reserve(out.size() + (points.size() - 1) * 6);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        FlatVertex a{points[i] - sides[i], color, {0, 0}}, b{points[i] + sides[i], color, {0, 1}};
        FlatVertex c{points[i + 1] - sides[i + 1], color, {1, 0}},
            d{points[i + 1] + sides[i + 1], color, {1, 1}};
        out.insert(out.end(), {a, b, d, a, d, c});
    }
}

void AppendBillboards(std::vector<FlatVertex>& out, const std::vector<const Particle*>& particles,
                      const CameraFrame& camera) {
    std::vector<std::pair<float, const Particle*>> order;
    order.reserve(particles.size());
    for (const Particle* p : particles) order.emplace_back((p->position - camera.position).SqrMagnitude(), p);
    std::sort(order.begin(), order.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    out.reserve(out.size() + order.size() * 6);
    for (const auto& [distance, p] : order) {
        Vector3 r = camera.right * (p->size * 0.5f), u = camera.up * (p->size * 0.5f);
        FlatVertex a{p->position - r - u, p->color, {0, 1}}, b{p->position + r - u, p->color, {1, 1}};
        FlatVertex c{p->position + r + u, p->color, {1, 0}}, d{p->position - r + u, p->color, {0, 0}};
        out.insert(out.end(), {a, b, c, a, c, d});
    }
}

}  // namespace Vantle::Engine
