/*
 * Records the attribute layout in a vertex array once, then refills the buffer behind it on each
 * upload and leaves the array bound for the draw.
 */
#include "engine/render/gl/gl_stream_buffer.h"

namespace Vantle::Engine {

GlStreamBuffer::GlStreamBuffer(GLsizei stride, std::initializer_list<GlAttribute> layout) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // Each pointer call captures the buffer bound to GL_ARRAY_BUFFER at that moment, so vbo is
    // bound before this loop.
    for (const GlAttribute& a : layout) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.components, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(a.offset));
    }
    glBindVertexArray(0);
}

GlStreamBuffer::~GlStreamBuffer() {
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
}

void GlStreamBuffer::Upload(const void* data, std::size_t bytes) {
    glBindVertexArray(vao);
    // A vertex array does not restore the GL_ARRAY_BUFFER binding, so vbo is bound here as well.
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // Orphaning the old storage lets the driver keep drawing last frame's data without a stall.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace Vantle::Engine
