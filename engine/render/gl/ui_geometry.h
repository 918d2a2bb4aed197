#pragma once
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/ui_draw_list.h"

namespace Vantle::Engine {

/// A vertex of an interface quad, in screen pixels.
struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

/// Consecutive quads with the same texture: one draw.
struct UiRun {
    const Texture* texture = nullptr;
    int firstVertex = 0;
    int vertexCount = 0;
};

/// Turns the draw list into triangles (six vertices a quad, in list order; a turned quad's corners
/// 0-1-2 and 0-2-3) and the runs that share a texture. Quads of no area or fully transparent are left out.
/// Replaces the contents of both outputs.
void BuildUiGeometry(const std::vector<UiQuad>& quads, std::vector<UiVertex>& vertices,
                     std::vector<UiRun>& runs);

}  // namespace Vantle::Engine
