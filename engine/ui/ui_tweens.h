#pragma once
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween_handle.h"

namespace Vantle::Engine {

class Graphic;
class Image;
class RectTransform;

/// Tweens of interface elements. Each has the element's component as its target: killing by it
/// stops them, and destroying it ends them silently. Values are read when the tween starts.
class UiTweens {
public:
    /// The fill amount of an image to `to` (0..1).
    static TweenHandle Fill(Image& image, float to, float duration);
    /// The alpha of a graphic's colour to `to`, leaving the rest of the colour alone.
    static TweenHandle Alpha(Graphic& graphic, float to, float duration);
    /// The whole colour of a graphic.
    static TweenHandle Tint(Graphic& graphic, Color to, float duration);
    /// The size delta of an element (its size, with equal anchors).
    static TweenHandle Size(RectTransform& rect, Vector2 to, float duration);
    /// The anchored position of an element.
    static TweenHandle AnchoredPosition(RectTransform& rect, Vector2 to, float duration);
    /// The pivot of an element to a point of the screen in pixels (taken when the tween starts, in
    /// the parent's layout of that moment).
    static TweenHandle ScreenMove(RectTransform& rect, Vector2 to, float duration);
};

}  // namespace Vantle::Engine
