#pragma once
#include "engine/render/gl/gl_api.h"

#include "engine/render/texture.h"

namespace Vantle::Engine {

/// Where a frame is drawn before it reaches the window: a multisampled colour and depth target, resolved
/// into a plain one that keeps the last frame readable (screenshots) after the window has swapped.
class GlFrameTarget {
public:
    /// `samples` is clamped to what the GL offers; 0 draws without multisampling.
    explicit GlFrameTarget(int samples);
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;
    ~GlFrameTarget();

    /// Makes the target `width` x `height` (reallocating only on a change) and binds it for drawing.
    void Begin(int width, int height);
    /// Resolves the drawn frame into the kept one.
    void Resolve();
    /// Copies the kept frame onto the window's framebuffer, scaled to `width` x `height`.
    void Present(int width, int height) const;
    /// The kept frame's pixels, RGBA, the top row first; empty before the first frame.
    Texture ReadPixels() const;

    int Width() const { return width; }
    int Height() const { return height; }
    int Samples() const { return samples; }

private:
    void Allocate();
    void Release();

    int samples = 0;
    int width = 0;
    int height = 0;
    GLuint drawFramebuffer = 0;
    GLuint drawColor = 0;
    GLuint drawDepth = 0;
    GLuint keptFramebuffer = 0;
    GLuint keptColor = 0;
    bool hasFrame = false;
};

}  // namespace Vantle::Engine
