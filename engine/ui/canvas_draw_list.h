#pragma once
// What the canvases hand to the renderer each frame: textured, coloured quads in screen pixels, in
// drawing order, grouped into batches that share a texture and a clip.
//
// For the renderer: positions are screen pixels with the origin at the lower-left corner, y up (as
// GL's window coordinates); uv (0, 0) is the texture's first row, the top of the picture, as
// `Texture::Pixels` stores it. A quad is the triangles (0, 1, 2) and (0, 2, 3), wound either way, so
// draw with culling off. Colour multiplies the texture (white when there is none); blend with
// straight alpha. A clip multiplies the alpha by `CanvasClip::Coverage` at each fragment.
#include <array>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/ui/canvas_clip.h"

namespace Vantle::Engine {

class Texture;

/// One corner of a quad.
struct CanvasVertex {
    Vector2 position;
    Vector2 uv;
};

/// One quad: four corners (a convex shape; two may coincide), a colour and a texture.
struct CanvasQuad {
    std::array<CanvasVertex, 4> vertices;
    Color color;
    /// The picture (a sprite, or a font's glyph atlas), or null for plain colour.
    const Texture* texture = nullptr;
    /// Index into `CanvasDrawList::clips`, or -1 for none.
    int clip = -1;
};

/// A run of consecutive quads with the same texture and clip: one draw call.
struct CanvasBatch {
    const Texture* texture = nullptr;
    int clip = -1;
    int first = 0;
    int count = 0;
};

/// The quads of one frame, back to front.
struct CanvasDrawList {
    std::vector<CanvasQuad> quads;
    std::vector<CanvasClip> clips;
    std::vector<CanvasBatch> batches;

    /// Appends a quad, extending the last batch when it shares the texture and clip.
    void Add(const CanvasQuad& quad);
    /// The index of a clip region in `clips`, adding it if it is new.
    int AddClip(const CanvasClip& clip);
    void Clear();
};

}  // namespace Vantle::Engine
