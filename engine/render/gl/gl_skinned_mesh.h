#pragma once
#include "engine/render/gl/gl_api.h"

#include <memory>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/render/mesh.h"

namespace Vantle::Engine {

/// A skinned mesh's triangles on the GPU: position, normal, uv, own colour, joints and weights
/// (attribute locations 0, 1, 2, 9, 10, 11 of the skinned shaders). The bones come per draw as a
/// palette of matrices (the `uBones` uniform).
class GlSkinnedMesh {
public:
    explicit GlSkinnedMesh(const SkinnedGeometry& geometry);
    GlSkinnedMesh(const GlSkinnedMesh&) = delete;
    GlSkinnedMesh& operator=(const GlSkinnedMesh&) = delete;
    ~GlSkinnedMesh();

    /// Draws the mesh bent by `palette` (one matrix per joint) into the program's `bonesUniform`.
    void Draw(GLint bonesUniform, const Matrix4x4* palette, int count) const;
    int TriangleCount() const { return indexCount / 3; }

private:
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
};

}  // namespace Vantle::Engine
