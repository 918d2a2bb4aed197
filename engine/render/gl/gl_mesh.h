#pragma once
#include "engine/render/gl/gl_api.h"

#include <vector>

#include "engine/render/gl/mesh_data.h"
#include "engine/render/gl/scene_batches.h"

namespace Vantle::Engine {

/// A primitive's geometry on the GPU, drawn instanced: each instance brings its model matrix and
/// colour and surface detail (attribute locations 3 to 8 of the lit shader).
class GlMesh {
public:
    explicit GlMesh(const MeshData& data);
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;
    ~GlMesh();

    /// Uploads `instances` and draws them in one call (none for an empty list).
    void DrawInstances(const std::vector<MeshInstance>& instances);
    int TriangleCount() const { return indexCount / 3; }

private:
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint instanceBuffer = 0;
    GLsizei indexCount = 0;
};

}  // namespace Vantle::Engine
