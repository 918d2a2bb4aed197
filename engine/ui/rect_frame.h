#pragma once
#include "engine/math/vector3.h"
#include "engine/ui/rect.h"

namespace Vantle::Engine {

/// Where one interface element lies on the screen: its own coordinates (0..size, from its lower-left
/// corner, before any scale) and the map from them to screen pixels, which carries the local scales
/// and rotations of the element and its ancestors: a local point is scaled per axis, turned by
/// `turn` about the lower-left corner, and moved to `origin`.
struct RectFrame {
    /// Screen position of the element's lower-left corner.
    Vector2 origin;
    /// Screen pixels per local unit, along each of the element's own axes.
    Vector2 scale{1, 1};
    /// The element's size in its own units.
    Vector2 size;
    /// The cosine and sine of the element's turn on the screen, counter-clockwise ((1, 0): upright).
    Vector2 turn{1, 0};

    /// `v` turned by this frame's rotation.
    constexpr Vector2 Turned(Vector2 v) const {
        return {turn.x * v.x - turn.y * v.y, turn.y * v.x + turn.x * v.y};
    }
    /// A point of the element's own coordinates in screen pixels.
    constexpr Vector2 ToScreen(Vector2 local) const {
        const Vector2 d = Turned({scale.x * local.x, scale.y * local.y});
        return {origin.x + d.x, origin.y + d.y};
    }
    /// A screen point in the element's own coordinates (a zero scale maps everything to 0).
    constexpr Vector2 ToLocal(Vector2 screen) const {
        const float dx = screen.x - origin.x, dy = screen.y - origin.y;
        const float ux = turn.x * dx + turn.y * dy, uy = turn.x * dy - turn.y * dx;
        return {scale.x != 0 ? ux / scale.x : 0, scale.y != 0 ? uy / scale.y : 0};
    }
    /// True when the screen point lies on the element (inside or on its edge, however it is turned).
    /// An element scaled to nothing covers no point.
    constexpr bool Contains(Vector2 screen) const {
        if (scale.x == 0 || scale.y == 0) return false;
        const Vector2 p = ToLocal(screen);
        return Rect{0, 0, size.x, size.y}.Contains(p);
    }
    /// The smallest upright rectangle in screen pixels that holds the element (a negative scale flips
    /// it back to a proper rectangle).
    constexpr Rect ScreenRect() const {
        const Vector2 corners[4] = {origin, ToScreen({size.x, 0}), ToScreen(size), ToScreen({0, size.y})};
        Vector2 lo = corners[0], hi = corners[0];
        for (const Vector2& c : corners) {
            lo = {c.x < lo.x ? c.x : lo.x, c.y < lo.y ? c.y : lo.y};
            hi = {c.x > hi.x ? c.x : hi.x, c.y > hi.y ? c.y : hi.y};
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

}  // namespace Vantle::Engine
