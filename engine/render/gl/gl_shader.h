#pragma once
#include "engine/render/gl/gl_api.h"

#include <string>
#include <string_view>

namespace Vantle::Engine {

class GlProgramCache;

/// Which GLSL dialect the context speaks. Our shaders are written in the subset common to both and get
/// their `#version` line (and default precision) when they are compiled.
enum class GlslDialect {
    Es300,    // OpenGL ES 3.0 and later
    Core330,  // desktop OpenGL 3.3 core
};

/// A linked vertex and fragment program. Compiled once when the renderer starts; a failure throws
/// `std::runtime_error` with the compiler's log, as a broken shader is a bug of ours, not of content.
class GlShader {
public:
    GlShader() = default;
    /// With a `cache`, the program comes from the binary kept by an earlier run when the driver
    /// takes it, and a program compiled here is kept in it.
    GlShader(std::string_view name, GlslDialect dialect, std::string_view vertexBody,
             std::string_view fragmentBody, GlProgramCache* cache = nullptr);
    GlShader(GlShader&& other) noexcept;
    GlShader& operator=(GlShader&& other) noexcept;
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;
    ~GlShader();

    /// Makes the program current.
    void Use() const { glUseProgram(program); }
    /// The location of a uniform (-1 when the compiler removed it, which GL then ignores).
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }
    GLuint Program() const { return program; }

    /// The `#version` line and precision prelude for a dialect.
    static std::string Prelude(GlslDialect dialect);

private:
    GLuint program = 0;
};

}  // namespace Vantle::Engine
