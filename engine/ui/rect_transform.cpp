/*
 * Turns anchors, pivot and offsets into a frame on the screen. Frame asks ParentFrame, which asks
 * FrameOf about the parent object, which may call Frame again, so a query climbs the tree until it
 * meets a canvas or the screen, and PlaceIn is applied on the way back down. Nothing is cached:
 * each query reads the current fields and transforms.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>
#include <numbers>

#include "engine/reflection/type_builder.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"

namespace Vantle::Engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("anchoredPosition", &RectTransform::anchoredPosition);
}

// Picks the point of the anchors' box that the pivot names. With a parent 400 wide, anchors at
// 0.25 and 0.75 and a pivot of 0.5, x is 400 × (0.25 + 0.5 × 0.5) = 200.
Vector2 RectTransform::AnchorReference(Vector2 parentSize) const {
    return {parentSize.x * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
            parentSize.y * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
}

RectFrame RectTransform::PlaceIn(const RectFrame& parent) const {
    RectFrame frame;
    // In a parent 800 wide, anchors 0 and 1 with a sizeDelta of -40 give a width of 760.
    frame.size = {parent.size.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                  parent.size.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    Vector3 s = transform().LocalScale();
    frame.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    // The turn about z adds to the parent's. (Under a parent scaled unevenly a turned child keeps its
    // right angles: the parent's scale is taken along the child's own axes.)
    const float radians = transform().LocalEulerAngles().z * (std::numbers::pi_v<float> / 180.0f);
    const Vector2 own{std::cos(radians), std::sin(radians)};
    frame.turn = parent.Turned(own);
    Vector2 pivotScreen = parent.ToScreen(AnchorReference(parent.size) + anchoredPosition);
    // Steps back from the pivot to the lower-left corner, so scale and turn leave the pivot where
    // it is. Turned reads frame.turn, which must be set by now.
    frame.origin = pivotScreen - frame.Turned({frame.scale.x * frame.size.x * pivot.x,
                                               frame.scale.y * frame.size.y * pivot.y});
    return frame;
}

// The canvas test comes first because a canvas object may carry a RectTransform too.
RectFrame RectTransform::FrameOf(const GameObject& object) {
    // A canvas is the root of its tree: what lies above it does not move its elements.
    if (const auto* canvas = object.GetComponent<Canvas>()) return canvas->RootFrame();
    if (const auto* element = object.GetComponent<RectTransform>()) return element->Frame();
    if (const GameObject* parent = object.Parent()) return FrameOf(*parent);
    return Canvas::ScreenFrame();
}

RectFrame RectTransform::ParentFrame() const {
    if (const GameObject* parent = gameObject().Parent()) return FrameOf(*parent);
    return Canvas::ScreenFrame();
}

RectFrame RectTransform::Frame() const {
    if (const auto* canvas = GetComponent<Canvas>()) return canvas->RootFrame();
    return PlaceIn(ParentFrame());
}

Engine::Rect RectTransform::Rect() const {
    Vector2 size = Frame().size;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::ScreenPosition() const {
    RectFrame frame = Frame();
    return frame.ToScreen({frame.size.x * pivot.x, frame.size.y * pivot.y});
}

void RectTransform::SetScreenPosition(Vector2 screen) {
    RectFrame parent = ParentFrame();
    // The inverse of the placement in PlaceIn, which adds the reference point before mapping to
    // the screen.
    anchoredPosition = parent.ToLocal(screen) - AnchorReference(parent.size);
}

}  // namespace Vantle::Engine
