/*
 * Builds the clip of a mask from its settings and an element's screen rectangle, and merges the
 * clips of nested masks into one.
 */
#include "engine/ui/soft_mask.h"

#include <algorithm>

#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/ui/rect_transform.h"

namespace Vantle::Engine {

void SoftMask::Describe(TypeBuilder<SoftMask>& t) {
    t.Field("softness", &SoftMask::softness)
        .Field("shape", &SoftMask::shape)
        .Field("inverted", &SoftMask::inverted)
        .Field("shapeRect", &SoftMask::shapeRect);
}

// The clip rectangle is upright even for a turned element, as ScreenRect returns the box around
// its corners.
CanvasClip SoftMask::Clip(const RectFrame& ownFrame) const {
    const RectTransform* shapeElement = shapeRect.Get();
    return {shapeElement ? shapeElement->ScreenRect() : ownFrame.ScreenRect(), softness, shape, inverted};
}

CanvasClip SoftMask::Combine(const CanvasClip& outer, const CanvasClip& inner) {
    // One clip per quad keeps the renderer's shader simple; only rectangles compose exactly.
    if (!outer.IsPlainRectangle() || !inner.IsPlainRectangle()) return inner;
    // Spans 0..100 and 60..200 leave 60..100; softnesses 4 and 10 give 10.
    return {Rect::Intersect(outer.rect, inner.rect),
            {std::max(outer.softness.x, inner.softness.x), std::max(outer.softness.y, inner.softness.y)},
            MaskShape::Rectangle,
            false};
}

}  // namespace Vantle::Engine
