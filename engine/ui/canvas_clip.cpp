#include "engine/ui/canvas_clip.h"

#include <algorithm>
#include <cmath>

namespace Vantle::Engine {
namespace {

// Distance-based ramp: 0 at the edge, 1 at `soft` pixels inside (a hard edge steps at the edge).
float Ramp(float insideDistance, float soft) {
    if (soft <= 0) return insideDistance >= 0 ? 1.0f : 0.0f;
    return std::clamp(insideDistance / soft, 0.0f, 1.0f);
}

}  // namespace

float CanvasClip::Coverage(Vector2 p) const {
    float shown = 0;
    if (shape == MaskShape::Rectangle) {
        float dx = std::min(p.x - rect.x, rect.XMax() - p.x);
        float dy = std::min(p.y - rect.y, rect.YMax() - p.y);
        shown = std::min(Ramp(dx, softness.x), Ramp(dy, softness.y));
    } else {
        // The ellipse's own "radius" of the point: 1 on the edge; softness taken along the larger axis.
        Vector2 c = rect.Center();
        float rx = std::max(rect.width * 0.5f, 1e-4f), ry = std::max(rect.height * 0.5f, 1e-4f);
        float nx = (p.x - c.x) / rx, ny = (p.y - c.y) / ry;
        float r = std::sqrt(nx * nx + ny * ny);
        float radius = std::max(rx, ry);
        float soft = std::max(softness.x, softness.y);
        shown = Ramp((1.0f - r) * radius, soft);
    }
    return inverted ? 1.0f - shown : shown;
}

}  // namespace Vantle::Engine
