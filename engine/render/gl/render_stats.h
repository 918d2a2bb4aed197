#pragma once

namespace Vantle::Engine {

/// What the renderer drew in its last frame (for the frame-rate overlay and the benchmark).
struct RenderStats {
    /// `glDraw*` calls, every pass included.
    int drawCalls = 0;
    /// Of those, the draws into the shadow map.
    int shadowDrawCalls = 0;
    /// Primitive instances drawn (mesh renderers and skinned mesh parts).
    int instances = 0;
    int triangles = 0;
};

}  // namespace Vantle::Engine
