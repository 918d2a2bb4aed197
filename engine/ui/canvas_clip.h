#pragma once
#include "engine/math/vector3.h"
#include "engine/reflection/enum_builder.h"
#include "engine/ui/rect.h"

namespace Vantle::Engine {

/// The shape of a soft mask.
enum class MaskShape { Rectangle, Ellipse };
inline void Describe(EnumBuilder<MaskShape>& e) {
    e.Value("Rectangle", MaskShape::Rectangle).Value("Ellipse", MaskShape::Ellipse);
}

/// The region a soft mask lets its children show in, in screen pixels. The renderer multiplies each
/// fragment's alpha by `Coverage` at the fragment's position; this class is the reference for that.
struct CanvasClip {
    Rect rect;
    /// Width in pixels of the fade at the edge, per axis (0: a hard edge).
    Vector2 softness;
    MaskShape shape = MaskShape::Rectangle;
    /// Shows what lies outside the shape instead (a hole in a cover).
    bool inverted = false;

    /// How much of a point is shown, 0..1: 1 well inside, 0 outside, a linear ramp over `softness`
    /// just inside the edge (the other way round when inverted).
    float Coverage(Vector2 point) const;
    /// True where a tap on a masked child counts: more than half shown.
    bool Passes(Vector2 point) const { return Coverage(point) > 0.5f; }
    /// True for a plain rectangle, which can be intersected with another.
    bool IsPlainRectangle() const { return shape == MaskShape::Rectangle && !inverted; }
    constexpr bool operator==(const CanvasClip&) const = default;
};

}  // namespace Vantle::Engine
