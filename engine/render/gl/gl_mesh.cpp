/*
 * Puts a mesh's vertices and indices on the GPU once and draws many copies of it per call. The
 * constructor records the whole attribute layout in a vertex array: locations 0 to 2 step per
 * vertex through a static buffer, 3 to 8 step per instance through a buffer that DrawInstances
 * refills on each call. Drawing therefore only binds the vertex array, uploads the instances and
 * issues one call, using whatever program and textures the caller has bound.
 */
#include "engine/render/gl/gl_mesh.h"

#include <cstddef>

namespace Vantle::Engine {
namespace {

// The attribute pointers below assume tightly packed floats: 16 + 4 + 4 makes 24, or 96 bytes an
// instance. A field added to the struct needs a matching attribute here.
static_assert(sizeof(MeshInstance) == 24 * sizeof(float),
              "the instance layout is 16 matrix floats, a colour and the surface detail");
static_assert(sizeof(MeshVertex) == 8 * sizeof(float), "the vertex layout is position, normal, uv");

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

GlMesh::GlMesh(const MeshData& data) : indexCount(static_cast<GLsizei>(data.indices.size())) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glGenBuffers(1, &instanceBuffer);
    glBindVertexArray(vao);

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, uv)));

    // The vertex array itself remembers this binding, so it must be made while `vao` is bound;
    // DrawInstances never binds the index buffer again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)), data.indices.data(),
                 GL_STATIC_DRAW);

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const auto instanceStride = static_cast<GLsizei>(sizeof(MeshInstance));
    // A matrix attribute takes four consecutive locations of four floats each. Column 2, for
    // example, is location 5 at byte 32, which relies on the matrix being first in MeshInstance.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, instanceStride,
                              Offset(column * 4 * sizeof(float)));
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        glVertexAttribDivisor(3 + column, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, instanceStride, Offset(offsetof(MeshInstance, color)));
    glVertexAttribDivisor(7, 1);
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, instanceStride, Offset(offsetof(MeshInstance, detail)));
    glVertexAttribDivisor(8, 1);
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vao);
}

void GlMesh::DrawInstances(const std::vector<MeshInstance>& instances) {
    if (instances.empty()) return;
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance));
    // Orphan first: the same mesh is drawn again this frame for other textures.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(instances.size()));
}

}  // namespace Vantle::Engine
