#pragma once
#include "engine/math/vector3.h"
#include "engine/ui/rect.h"

namespace Vantle::Engine {

/// Where one interface element lies on the screen: its own coordinates (0..size, from its lower-left
/// corner, before any scale) and the map from them to screen pixels, which carries the local scales
/// of the element and its ancestors. Elements have no rotation.
struct RectFrame {
    /// Screen position of the element's lower-left corner.
    Vector2 origin;
    /// Screen pixels per local unit, per axis.
    Vector2 scale{1, 1};
    /// The element's size in its own units.
    Vector2 size;

    /// A point of the element's own coordinates in screen pixels.
    constexpr Vector2 ToScreen(Vector2 local) const {
        return {origin.x + scale.x * local.x, origin.y + scale.y * local.y};
    }
    /// A screen point in the element's own coordinates (a zero scale maps everything to 0).
    constexpr Vector2 ToLocal(Vector2 screen) const {
        return {scale.x != 0 ? (screen.x - origin.x) / scale.x : 0,
                scale.y != 0 ? (screen.y - origin.y) / scale.y : 0};
    }
    /// The element's rectangle in screen pixels (a negative scale flips it back to a proper rectangle).
    constexpr Rect ScreenRect() const {
        Vector2 a = origin, b = ToScreen(size);
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.x < b.x ? b.x - a.x : a.x - b.x,
                a.y < b.y ? b.y - a.y : a.y - b.y};
    }
};

}  // namespace Vantle::Engine
