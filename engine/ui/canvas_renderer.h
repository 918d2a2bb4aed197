#pragma once
#include "engine/ui/canvas_draw_list.h"

namespace Vantle::Engine {

class UiDrawList;

/// Hands the canvases' quads to the window's renderer, whose list takes axis-aligned rectangles
/// without clips: quads of other shapes (pieces of radial fills) become thin vertical strips, and
/// clips are cut into the rectangles, ellipses and holes row by row. Soft edges are drawn hard
/// there; `CanvasDrawList` keeps the exact shapes for a renderer that can use them.
class CanvasRenderer {
public:
    /// Rectangles narrower or shorter than this many pixels approximate curved shapes.
    static constexpr float StripPixels = 2.0f;

    /// Replaces `out`'s quads with those of every live canvas.
    static void Fill(UiDrawList& out);
    /// Appends `list`'s quads to `out` as the renderer's rectangles.
    static void Convert(const CanvasDrawList& list, UiDrawList& out);
};

}  // namespace Vantle::Engine
