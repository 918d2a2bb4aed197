#include "engine/render/gl/primitive_geometry.h"

#include <cmath>
#include <numbers>

namespace Vantle::Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRadius = 0.5f;

// Adds a triangle turned so that it faces `outward`. Working the winding out from the surface keeps
// every generator below free of hand-derived orderings; slivers of no area (at poles) are dropped.
void Oriented(MeshData& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c, Vector3 outward) {
    const Vector3 pa = mesh.vertices[a].position;
    const Vector3 n = Vector3::Cross(mesh.vertices[b].position - pa, mesh.vertices[c].position - pa);
    if (n.SqrMagnitude() < 1e-12f) return;
    if (Vector3::Dot(n, outward) >= 0)
        mesh.Triangle(a, b, c);
    else
        mesh.Triangle(a, c, b);
}

// A flat rectangle centred on `centre`, spanned by `across` and `up` (full lengths), facing `normal`.
void Face(MeshData& mesh, Vector3 centre, Vector3 across, Vector3 up, Vector3 normal) {
    std::uint16_t first = 0;
    for (int corner = 0; corner < 4; ++corner) {
        float s = (corner == 1 || corner == 2) ? 1.0f : 0.0f;
        float t = corner >= 2 ? 1.0f : 0.0f;
        std::uint16_t i = mesh.Add(centre + across * (s - 0.5f) + up * (t - 0.5f), normal, {s, 1 - t});
        if (corner == 0) first = i;
    }
    Oriented(mesh, first, first + 1, first + 2, normal);
    Oriented(mesh, first, first + 2, first + 3, normal);
}

// A flat disc of radius 0.5 at height `y`, facing up or down.
void Cap(MeshData& mesh, float y, float facing, int segments) {
    const Vector3 normal{0, facing, 0};
    std::uint16_t centre = mesh.Add({0, y, 0}, normal, {0.5f, 0.5f});
    for (int j = 0; j <= segments; ++j) {
        float phi = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
        float c = std::cos(phi), s = std::sin(phi);
        mesh.Add({kRadius * c, y, kRadius * s}, normal, {0.5f + 0.5f * c, 0.5f - 0.5f * s});
    }
    for (int j = 0; j < segments; ++j)
        Oriented(mesh, centre, static_cast<std::uint16_t>(centre + 1 + j),
                 static_cast<std::uint16_t>(centre + 2 + j), normal);
}

// Joins consecutive rings of `segments + 1` vertices (the seam vertex repeated for its uv) into bands.
// Each ring's vertices start at `rows[k]`; `centreOf` gives a point inside the solid at that band.
template <typename Inside>
void Bands(MeshData& mesh, const std::vector<std::uint16_t>& rows, int segments, Inside centreOf) {
    for (std::size_t k = 0; k + 1 < rows.size(); ++k)
        for (int j = 0; j < segments; ++j) {
            auto a = static_cast<std::uint16_t>(rows[k] + j), b = static_cast<std::uint16_t>(a + 1);
            auto c = static_cast<std::uint16_t>(rows[k + 1] + j), d = static_cast<std::uint16_t>(c + 1);
            Vector3 mid = (mesh.vertices[a].position + mesh.vertices[d].position) * 0.5f;
            Vector3 outward = mid - centreOf(k);
            Oriented(mesh, a, c, d, outward);
            Oriented(mesh, a, d, b, outward);
        }
}

// A ring of smooth vertices at polar angle `theta` (0 at the top), shifted up by `lift`.
std::uint16_t SphereRing(MeshData& mesh, float theta, float lift, int segments, float v) {
    std::uint16_t first = static_cast<std::uint16_t>(mesh.vertices.size());
    for (int j = 0; j <= segments; ++j) {
        float phi = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
        Vector3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
        mesh.Add(n * kRadius + Vector3{0, lift, 0}, n,
                 {static_cast<float>(j) / static_cast<float>(segments), v});
    }
    return first;
}

MeshData Box() {
    MeshData mesh;
    const Vector3 x = Vector3::Right(), y = Vector3::Up(), z = Vector3::Forward();
    Face(mesh, x * 0.5f, z * -1.0f, y, x);
    Face(mesh, x * -0.5f, z, y, -x);
    Face(mesh, y * 0.5f, x, z * -1.0f, y);
    Face(mesh, y * -0.5f, x, z, -y);
    Face(mesh, z * 0.5f, -x, y, z);
    Face(mesh, z * -0.5f, x, y, -z);
    return mesh;
}

// A sphere (lift 0, one set of rings) or a capsule (the upper half lifted by 0.5, the lower half
// lowered by 0.5, the equator repeated so that a straight band joins them).
MeshData Round(PrimitiveDetail d, float lift) {
    MeshData mesh;
    std::vector<std::uint16_t> rows;
    std::vector<float> centres;  // the height of the centre each row curves around
    auto addRow = [&](int i, float shift) {
        float theta = kPi * static_cast<float>(i) / static_cast<float>(d.rings);
        rows.push_back(
            SphereRing(mesh, theta, shift, d.segments, static_cast<float>(i) / static_cast<float>(d.rings)));
        centres.push_back(shift);
    };
    const int half = d.rings / 2;
    if (lift == 0) {
        for (int i = 0; i <= d.rings; ++i) addRow(i, 0);
    } else {
        for (int i = 0; i <= half; ++i) addRow(i, lift);
        for (int i = half; i <= d.rings; ++i) addRow(i, -lift);
    }
    Bands(mesh, rows, d.segments, [&](std::size_t k) {
        return Vector3{0, (centres[k] + centres[k + 1]) * 0.5f, 0};
    });
    return mesh;
}

MeshData Cylinder(PrimitiveDetail d) {
    MeshData mesh;
    std::vector<std::uint16_t> rows;
    for (float y : {1.0f, -1.0f}) {
        rows.push_back(static_cast<std::uint16_t>(mesh.vertices.size()));
        for (int j = 0; j <= d.segments; ++j) {
            float phi = 2 * kPi * static_cast<float>(j) / static_cast<float>(d.segments);
            Vector3 n{std::cos(phi), 0, std::sin(phi)};
            mesh.Add(n * kRadius + Vector3{0, y, 0}, n,
                     {static_cast<float>(j) / static_cast<float>(d.segments), y > 0 ? 0.0f : 1.0f});
        }
    }
    Bands(mesh, rows, d.segments, [](std::size_t) { return Vector3::Zero(); });
    Cap(mesh, 1, 1, d.segments);
    Cap(mesh, -1, -1, d.segments);
    return mesh;
}

MeshData Cone(PrimitiveDetail d) {
    MeshData mesh;
    // Side normals lean up by the slope (radius over height); the apex gets one vertex per segment,
    // with the normal of the segment's middle, so that the shading does not pinch there.
    for (int j = 0; j < d.segments; ++j) {
        float phi0 = 2 * kPi * static_cast<float>(j) / static_cast<float>(d.segments);
        float phi1 = 2 * kPi * static_cast<float>(j + 1) / static_cast<float>(d.segments);
        float mid = (phi0 + phi1) * 0.5f;
        auto normalAt = [](float phi) { return Vector3{std::cos(phi), kRadius, std::sin(phi)}.Normalized(); };
        auto a = mesh.Add({kRadius * std::cos(phi0), -0.5f, kRadius * std::sin(phi0)}, normalAt(phi0),
                          {phi0 / (2 * kPi), 1});
        auto b = mesh.Add({kRadius * std::cos(phi1), -0.5f, kRadius * std::sin(phi1)}, normalAt(phi1),
                          {phi1 / (2 * kPi), 1});
        auto apex = mesh.Add({0, 0.5f, 0}, normalAt(mid), {mid / (2 * kPi), 0});
        Oriented(mesh, a, b, apex, normalAt(mid));
    }
    Cap(mesh, -0.5f, -1, d.segments);
    return mesh;
}

MeshData Quad() {
    MeshData mesh;
    // Faces -z: towards a camera that looks along +z at it.
    Face(mesh, Vector3::Zero(), Vector3::Right(), Vector3::Up(), Vector3::Back());
    return mesh;
}

}  // namespace

MeshData BuildPrimitive(PrimitiveMesh primitive, PrimitiveDetail detail) {
    switch (primitive) {
        case PrimitiveMesh::Box:
            return Box();
        case PrimitiveMesh::Sphere:
            return Round(detail, 0);
        case PrimitiveMesh::Capsule:
            return Round(detail, 0.5f);
        case PrimitiveMesh::Cylinder:
            return Cylinder(detail);
        case PrimitiveMesh::Cone:
            return Cone(detail);
        case PrimitiveMesh::Quad:
            return Quad();
    }
    return Box();
}

}  // namespace Vantle::Engine
