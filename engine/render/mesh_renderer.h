#pragma once
#include "engine/render/primitive_mesh.h"
#include "engine/render/renderer.h"

namespace Vantle::Engine {

/// Draws one generated primitive at its object's pose and scale, with its first material.
class MeshRenderer final : public Renderer {
    VANTLE_COMPONENT(MeshRenderer)
public:
    /// The fields content may set.
    static void Describe(TypeBuilder<MeshRenderer>& t);
    PrimitiveMesh Primitive() const { return primitive; }
    void SetPrimitive(PrimitiveMesh value) { primitive = value; }

private:
    PrimitiveMesh primitive = PrimitiveMesh::Box;
};

}  // namespace Vantle::Engine
