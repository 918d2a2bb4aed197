/*
 * Uploads a skinned mesh once into static vertex and index buffers and records their layout in a
 * vertex array. A draw then needs only the bone palette and that one binding.
 */
#include "engine/render/gl/gl_skinned_mesh.h"

#include <cstddef>

namespace Vantle::Engine {
namespace {

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

// The vertex array records the buffer bound to GL_ARRAY_BUFFER at each attribute call, and the
// index buffer binding itself. Both buffers are therefore bound while it is current, and it is
// unbound last.
GlSkinnedMesh::GlSkinnedMesh(const SkinnedGeometry& g) : indexCount(static_cast<GLsizei>(g.indices.size())) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(SkinVertex)),
                 g.vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(SkinVertex));
    auto floats = [&](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, Offset(offset));
    };
    floats(0, 3, offsetof(SkinVertex, position));
    floats(1, 3, offsetof(SkinVertex, normal));
    floats(2, 2, offsetof(SkinVertex, uv));
    glEnableVertexAttribArray(9);
    // Normalized, unlike the joints below: a colour byte of 255 reads as 1.0, while joint 7 stays
    // 7.0.
    glVertexAttribPointer(9, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(SkinVertex, color)));
    // Joint indices as small whole floats: ES 3 shaders index the palette with int(aJoints.x).
    glEnableVertexAttribArray(10);
    glVertexAttribPointer(10, 4, GL_UNSIGNED_BYTE, GL_FALSE, stride, Offset(offsetof(SkinVertex, joints)));
    floats(11, 4, offsetof(SkinVertex, weights));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.indices.size() * sizeof(std::uint16_t)),
                 g.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

GlSkinnedMesh::~GlSkinnedMesh() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vao);
}

// The uniform goes to the current program, so the skinned shader must be in use first. `palette`
// must hold `count` matrices back to back, as GL reads straight on from the first.
void GlSkinnedMesh::Draw(GLint bonesUniform, const Matrix4x4* palette, int count) const {
    glUniformMatrix4fv(bonesUniform, count, GL_FALSE, palette->m.data());
    glBindVertexArray(vao);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace Vantle::Engine
