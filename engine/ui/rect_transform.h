#pragma once
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_frame.h"

namespace Vantle::Engine {

template <typename T>
class TypeBuilder;

/// The rectangle of an interface element, laid out in its parent element's rectangle (or in the
/// canvas, or the screen, at the top of the tree).
///
/// The anchors are fractions of the parent's size: `AnchorMin` and `AnchorMax` mark a box in the
/// parent, and the element is that box grown by `SizeDelta` (so with equal anchors `SizeDelta` is the
/// size). Its pivot (a fraction of its own size) sits at `AnchoredPosition` from the anchors' point
/// picked by the pivot. The object's local scale (x and y) scales the element and its children about
/// the pivot, and its local rotation about z turns them about the pivot (counter-clockwise for a
/// positive angle, as the screen's y grows up); its local position and its turns about x and y are
/// not used.
class RectTransform final : public Component {
    VANTLE_COMPONENT(RectTransform)
public:
    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value) { anchorMin = value; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value) { anchorMax = value; }
    /// Both anchors at once.
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    /// The point the element is placed and scaled by, as a fraction of its size ((0.5, 0.5): centre).
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value) { pivot = value; }
    /// The size beyond the anchors' box (the size itself when both anchors are equal).
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value) { sizeDelta = value; }
    /// The pivot's offset from the anchors' reference point, in the parent's units.
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { anchoredPosition = value; }

    /// The rectangle in the element's own units relative to its pivot (x = -pivot.x × width), before
    /// scales: `Rect().width` is the element's width as laid out.
    Engine::Rect Rect() const;
    /// Where the element lies on the screen now, from its parents' layout and every scale above it.
    RectFrame Frame() const;
    /// The element's rectangle in screen pixels.
    Engine::Rect ScreenRect() const { return Frame().ScreenRect(); }
    /// The pivot's position in screen pixels.
    Vector2 ScreenPosition() const;
    /// Moves the element so that its pivot lands on `screen` (changes `AnchoredPosition`).
    void SetScreenPosition(Vector2 screen);

    /// The frame of this element placed in a parent frame (the layout step itself).
    RectFrame PlaceIn(const RectFrame& parent) const;
    /// The frame the children of `object` are laid out in: the frame of the nearest element at or
    /// above it, the root frame of its canvas, or the whole screen.
    static RectFrame FrameOf(const GameObject& object);

    static void Describe(TypeBuilder<RectTransform>& t);

private:
    Vector2 AnchorReference(Vector2 parentSize) const;
    RectFrame ParentFrame() const;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition{};
};

}  // namespace Vantle::Engine
