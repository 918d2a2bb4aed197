/*
 * Turns particles into camera-facing quads in two steps: the first ages, sizes and filters them,
 * the second sorts them and emits vertices. The distance stored by the first step is the sort key
 * of the second.
 */
#include "engine/render/gl/flat_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/particle.h"

namespace Vantle::Engine {

void AppendBillboards(std::vector<Billboard>& out, const std::vector<Particle>& particles,
                      const ParticleLook& look, Vector3 eye) {
    out.reserve(out.size() + particles.size());
    for (const Particle& p : particles) {
        const Color color = look.ColorOf(p);
        if (color.a <= 0.004f) continue;
        const float d2 = (p.position - eye).SqrMagnitude();
        // At distance 20 with minScreenSize 0.01, the size is at least 0.2.
        const float size = std::max(look.SizeOf(p), std::sqrt(d2) * look.minScreenSize);
        out.push_back({p.position, size, color, d2});
    }
}

void AppendBillboardQuads(std::vector<FlatVertex>& out, std::vector<Billboard>& billboards,
                          const CameraFrame& camera) {
    // Reorders the caller's vector in place. Squared distances sort the same way as distances.
    std::sort(billboards.begin(), billboards.end(),
              [](const Billboard& x, const Billboard& y) { return x.distanceSquared > y.distanceSquared; });
    out.reserve(out.size() + billboards.size() * 6);
    for (const Billboard& b : billboards) {
        const Vector3 r = camera.right * (b.size * 0.5f), u = camera.up * (b.size * 0.5f);
        const FlatVertex v0{b.position - r - u, b.color, {0, 1}}, v1{b.position + r - u, b.color, {1, 1}};
        const FlatVertex v2{b.position + r + u, b.color, {1, 0}}, v3{b.position - r + u, b.color, {0, 0}};
        // Two triangles share the diagonal v0 to v2; DrawFlat counts on six vertices per
        // billboard.
        out.insert(out.end(), {v0, v1, v2, v0, v2, v3});
    }
}

}  // namespace Vantle::Engine
