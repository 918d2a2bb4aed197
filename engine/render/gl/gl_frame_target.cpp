/*
 * Keeps a frame in two framebuffers: a multisampled one with colour and depth that is drawn into,
 * and a plain colour one that holds the result. A frame goes through Begin, the drawing, then
 * Resolve; Present and ReadPixels read just the resolved copy, so they can come later and be
 * repeated. hasFrame joins the two halves: Allocate clears it and Resolve sets it, and while it is
 * false Present does nothing and ReadPixels returns an empty texture. The GL context must be
 * current throughout, destruction included.
 */
#include "engine/render/gl/gl_frame_target.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantle::Engine {

GlFrameTarget::GlFrameTarget(int requested) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // With a limit of 4, a request of 8 gives 4; a negative request gives 0, which allocates
    // single-sampled storage.
    samples = std::clamp(requested, 0, static_cast<int>(most));
}

GlFrameTarget::~GlFrameTarget() {
    Release();
}

void GlFrameTarget::Begin(int w, int h) {
    // A zero-sized attachment makes a framebuffer incomplete, so a 0 x 0 request still gets a 1 x
    // 1 target.
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (w != width || h != height || !drawFramebuffer) {
        width = w;
        height = h;
        // Allocate overwrites the object names, so the old objects must go first or they would
        // leak. On the first call the names are 0, which GL ignores.
        Release();
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer);
    glViewport(0, 0, width, height);
}

void GlFrameTarget::Allocate() {
    glGenRenderbuffers(1, &drawColor);
    glBindRenderbuffer(GL_RENDERBUFFER, drawColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &drawDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, drawDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &drawFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, drawDepth);
    GLenum drawStatus = glCheckFramebufferStatus(GL_FRAMEBUFFER);

    glGenRenderbuffers(1, &keptColor);
    glBindRenderbuffer(GL_RENDERBUFFER, keptColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &keptFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, keptFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, keptColor);
    GLenum keptStatus = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (drawStatus != GL_FRAMEBUFFER_COMPLETE || keptStatus != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("frame target " + std::to_string(width) + " x " + std::to_string(height) +
                                 " is incomplete (status " + std::to_string(drawStatus) + ", " +
                                 std::to_string(keptStatus) + "); try fewer samples");
    // New storage has undefined contents, so the previous frame no longer counts until the next
    // Resolve.
    hasFrame = false;
}

void GlFrameTarget::Release() {
    glDeleteFramebuffers(1, &drawFramebuffer);
    glDeleteFramebuffers(1, &keptFramebuffer);
    glDeleteRenderbuffers(1, &drawColor);
    glDeleteRenderbuffers(1, &drawDepth);
    glDeleteRenderbuffers(1, &keptColor);
    drawFramebuffer = keptFramebuffer = drawColor = drawDepth = keptColor = 0;
}

void GlFrameTarget::Resolve() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, keptFramebuffer);
    // A multisample resolve cannot scale and needs matching formats: both colour buffers are
    // GL_RGBA8 of one size, and scaling is left to Present.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    hasFrame = true;
}

void GlFrameTarget::Present(int w, int h) const {
    if (!hasFrame) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, keptFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const GLenum filter = (w == width && h == height) ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, width, height, 0, 0, w, h, GL_COLOR_BUFFER_BIT, filter);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Texture GlFrameTarget::ReadPixels() const {
    if (!hasFrame) return Texture{};
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, keptFramebuffer);
    // Rows must be packed without padding to match `row`: at width 3 a row is 12 bytes, which an
    // alignment of 8 would pad to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL reads from the bottom row up; pictures are stored from the top.
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // With height 3, output row 0 comes from GL row 2 and output row 2 from GL row 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(&topDown[static_cast<std::size_t>(y) * row],
                    &bottomUp[static_cast<std::size_t>(height - 1 - y) * row], row);
    return Texture(width, height, std::move(topDown));
}

}  // namespace Vantle::Engine
