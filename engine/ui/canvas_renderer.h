#pragma once
#include "engine/ui/canvas_draw_list.h"

namespace Vantle::Engine {

class UiDrawList;

/// Hands the canvases' quads to the window's renderer, whose list takes upright rectangles and turned
/// quads without clips: clips are cut into the rectangles, ellipses and holes row by row, and a quad
/// of another shape (a turned element, a piece of a radial fill) that a clip cuts becomes thin
/// vertical strips first. Soft edges are drawn hard there; `CanvasDrawList` keeps the exact shapes
/// for a renderer that can use them.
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
