#include "engine/render/gl/ui_geometry.h"

namespace Vantle::Engine {

void BuildUiGeometry(const std::vector<UiQuad>& quads, std::vector<UiVertex>& vertices,
                     std::vector<UiRun>& runs) {
    vertices.clear();
    runs.clear();
    for (const UiQuad& q : quads) {
        if (q.size.x <= 0 || q.size.y <= 0 || q.color.a <= 0) continue;
        // Only a change of texture breaks a run: the order of the list is the order of drawing.
        if (runs.empty() || runs.back().texture != q.texture)
            runs.push_back({q.texture, static_cast<int>(vertices.size()), 0});
        if (q.turned) {
            UiVertex v[4];
            for (std::size_t i = 0; i < 4; ++i) v[i] = {q.corners[i], q.cornerUvs[i], q.color};
            vertices.insert(vertices.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
            runs.back().vertexCount += 6;
            continue;
        }
        const float x0 = q.position.x, y0 = q.position.y, x1 = x0 + q.size.x, y1 = y0 + q.size.y;
        // uvMin belongs to the upper-left corner, uvMax to the lower right.
        UiVertex upperLeft{{x0, y1}, {q.uvMin.x, q.uvMin.y}, q.color};
        UiVertex upperRight{{x1, y1}, {q.uvMax.x, q.uvMin.y}, q.color};
        UiVertex lowerLeft{{x0, y0}, {q.uvMin.x, q.uvMax.y}, q.color};
        UiVertex lowerRight{{x1, y0}, {q.uvMax.x, q.uvMax.y}, q.color};
        vertices.insert(vertices.end(),
                        {lowerLeft, lowerRight, upperRight, lowerLeft, upperRight, upperLeft});
        runs.back().vertexCount += 6;
    }
}

}  // namespace Vantle::Engine
