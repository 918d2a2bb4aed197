#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/canvas_clip.h"
#include "engine/ui/rect_frame.h"

namespace Vantle::Engine {

template <typename T>
class TypeBuilder;
class RectTransform;

/// Clips the graphics of its object's children (and theirs) to a shape: its own rectangle, or the
/// rectangle of `ShapeRect` (which may move and scale on its own, as the hole of a circle wipe), as
/// a rectangle or an ellipse, with an edge that fades over `Softness` pixels. Inverted, it shows
/// only what lies outside the shape. Taps on clipped-away parts of the children go through. The
/// graphics of the mask's own object are not clipped. Disabling the component lifts the mask.
///
/// Masks inside masks: two plain rectangles intersect; otherwise the inner mask alone applies.
class SoftMask final : public Component {
    VANTLE_COMPONENT(SoftMask)
public:
    /// Width of the fading edge in screen pixels, per axis.
    Vector2 Softness() const { return softness; }
    void SetSoftness(Vector2 value) { softness = value; }
    MaskShape Shape() const { return shape; }
    void SetShape(MaskShape value) { shape = value; }
    bool Inverted() const { return inverted; }
    void SetInverted(bool value) { inverted = value; }
    /// The element whose rectangle is the shape, or null for this object's own.
    RectTransform* ShapeRect() const { return shapeRect.Get(); }
    void SetShapeRect(RectTransform* value) { shapeRect = value; }

    /// The clip region on the screen, given this object's frame.
    CanvasClip Clip(const RectFrame& ownFrame) const;
    /// The region that applies inside both `outer` and `inner` (see the class comment).
    static CanvasClip Combine(const CanvasClip& outer, const CanvasClip& inner);

    static void Describe(TypeBuilder<SoftMask>& t);

private:
    Vector2 softness{};
    MaskShape shape = MaskShape::Rectangle;
    bool inverted = false;
    Ref<RectTransform> shapeRect;
};

}  // namespace Vantle::Engine
