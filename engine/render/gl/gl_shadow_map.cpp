/*
 * Sets up a square depth texture with a framebuffer that has no colour target, and clears it for a
 * shadow pass. Construction either ends with a complete framebuffer or frees both GL objects and
 * throws. Begin leaves its framebuffer and viewport in force, so the caller sets its own again
 * before drawing elsewhere.
 */
#include "engine/render/gl/gl_shadow_map.h"

#include <stdexcept>
#include <string>

namespace Vantle::Engine {

GlShadowMap::GlShadowMap(int s) : size(s) {
    glGenTextures(1, &depth);
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A shadow sampler now gets the result of reference <= stored depth, 1 for lit and 0 for
    // shadowed, and linear filtering blends these results instead of raw depths.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    // A depth-only target: ES 3 wants the draw buffers named, and none of them is there.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // The destructor does not run for a constructor that throws, so both objects are freed
        // here.
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &depth);
        throw std::runtime_error("the shadow map of " + std::to_string(size) +
                                 " texels is incomplete (status " + std::to_string(status) + ")");
    }
}

GlShadowMap::~GlShadowMap() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &depth);
}

void GlShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
    // glClear obeys the depth mask: with writes off, the old depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace Vantle::Engine
