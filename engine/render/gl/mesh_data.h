#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"

namespace Vantle::Engine {

/// One vertex of a lit mesh, in the mesh's own space.
struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

/// A triangle list on the CPU, ready to upload. Each triangle (a, b, c) has Cross(b - a, c - a)
/// pointing out of the surface.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;

    /// Appends a vertex and returns its index.
    std::uint16_t Add(Vector3 position, Vector3 normal, Vector2 uv) {
        vertices.push_back({position, normal, uv});
        return static_cast<std::uint16_t>(vertices.size() - 1);
    }
    void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
};

}  // namespace Vantle::Engine
