#pragma once
#include "engine/render/gl/gl_api.h"

#include <cstddef>
#include <initializer_list>

namespace Vantle::Engine {

/// One float vertex attribute of a stream buffer's layout.
struct GlAttribute {
    GLuint location;
    GLint components;
    std::size_t offset;
};

/// A vertex array with one buffer that is refilled every frame (rope strips, billboards, interface
/// quads).
class GlStreamBuffer {
public:
    GlStreamBuffer(GLsizei stride, std::initializer_list<GlAttribute> layout);
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;
    ~GlStreamBuffer();

    /// Replaces the buffer's contents and leaves its vertex array bound for drawing.
    void Upload(const void* data, std::size_t bytes);

private:
    GLuint vao = 0;
    GLuint vbo = 0;
};

}  // namespace Vantle::Engine
