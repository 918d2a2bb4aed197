#pragma once
#include "engine/render/gl/mesh_data.h"
#include "engine/render/primitive_mesh.h"

namespace Vantle::Engine {

/// How finely the round primitives are cut: few enough faces to read as clean low-poly shapes.
struct PrimitiveDetail {
    int segments = 20;  // around the y axis
    int rings = 12;     // from pole to pole of a sphere (a capsule's caps share them)
};

/// The geometry of a primitive, at the sizes `PrimitiveMesh` documents. Boxes, caps and the quad are
/// flat-shaded; round sides are smooth.
MeshData BuildPrimitive(PrimitiveMesh primitive, PrimitiveDetail detail = {});

}  // namespace Vantle::Engine
