#pragma once

namespace Vantle::Engine {

template <typename E>
class EnumBuilder;

/// The meshes the renderer generates, each centred on its object and one unit across; the capsule and
/// the cylinder stand two units tall along y, and the quad is 1 x 1 in the x-y plane.
enum class PrimitiveMesh {
    Box,
    Sphere,
    Capsule,
    Cylinder,
    Cone,
    Quad,
};

/// The mesh names as content writes them.
void Describe(EnumBuilder<PrimitiveMesh>& e);

}  // namespace Vantle::Engine
