/*
 * Builds a GL program from a vertex and a fragment body, or takes it ready linked from the cache
 * when the binary kept for the same sources restores. Otherwise each stage is compiled under the
 * dialect's prelude, and the linked program is checked before it is offered to the cache. A failed
 * compile or link frees its GL objects and throws with the driver's log. One GlShader owns the
 * program at a time, and 0 means it holds none.
 */
#include "engine/render/gl/gl_shader.h"

#include "engine/render/gl/gl_program_cache.h"

#include <stdexcept>
#include <utility>

namespace Vantle::Engine {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log;
}

GLuint CompileStage(std::string_view name, GLenum stage, const std::string& source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error(std::string(name) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

}  // namespace

std::string GlShader::Prelude(GlslDialect dialect) {
    // ES needs a default float precision in fragment shaders; highp keeps fog and depth maths stable.
    return dialect == GlslDialect::Es300 ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                         : "#version 330 core\n";
}

GlShader::GlShader(std::string_view name, GlslDialect dialect, std::string_view vertexBody,
                   std::string_view fragmentBody, GlProgramCache* cache) {
    const std::string prelude = Prelude(dialect);
    // The zero characters mark where each part ends, so that text moved between the stages changes
    // the key: bodies "ab" and "c" would otherwise join to the same string as "a" and "bc".
    const std::string sources = prelude + '\0' + std::string(vertexBody) + '\0' + std::string(fragmentBody);
    if (cache && cache->Usable()) {
        program = glCreateProgram();
        if (cache->Restore(program, sources)) return;
        glDeleteProgram(program);
        program = 0;
    }
    GLuint vs = CompileStage(name, GL_VERTEX_SHADER, prelude + std::string(vertexBody));
    GLuint fs = 0;
    try {
        fs = CompileStage(name, GL_FRAGMENT_SHADER, prelude + std::string(fragmentBody));
    } catch (...) {
        // A constructor that throws never reaches the destructor, so the vertex stage must be
        // freed here.
        glDeleteShader(vs);
        throw;
    }
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // The hint takes effect at the next link, so it has to be set before `glLinkProgram`.
    if (cache && cache->Usable()) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program);
    // The program keeps what it needs; the stages can go now.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string log = InfoLog(program, true);
        glDeleteProgram(program);
        program = 0;
        throw std::runtime_error(std::string(name) + " shader does not link: " + log);
    }
    if (cache) cache->Keep(program, sources);
}

GlShader::GlShader(GlShader&& other) noexcept : program(std::exchange(other.program, 0)) {}

GlShader& GlShader::operator=(GlShader&& other) noexcept {
    // Without this test a self-move would delete the program and then keep its dead name.
    if (this != &other) {
        if (program) glDeleteProgram(program);
        program = std::exchange(other.program, 0);
    }
    return *this;
}

GlShader::~GlShader() {
    if (program) glDeleteProgram(program);
}

}  // namespace Vantle::Engine
