#pragma once
#include "engine/math/vector3.h"

namespace Vantle::Engine {

class Button;
class Graphic;

/// Routes the pointer to the interface: the window's mouse and touch events, and the taps of the
/// bot and scripts, come in here. A press goes to the nearest `Button` at or above the graphic hit
/// (`Canvas::Raycast`); lifting over the same button clicks it. Main thread only.
class CanvasInput {
public:
    /// A finger went down at `screenPoint`. Returns the graphic hit, or null when the touch reaches
    /// the game world (which then may act on it).
    static Graphic* PointerDown(Vector2 screenPoint);
    /// The finger lifted at `screenPoint`: releases the pressed button and clicks it if the point is
    /// still over it. Returns the graphic hit, or null.
    static Graphic* PointerUp(Vector2 screenPoint);
    /// A whole tap (down and up at one point). Returns the graphic hit, or null.
    static Graphic* Tap(Vector2 screenPoint);
    /// The button a finger holds now, or null.
    static Button* Pressed();

private:
    static Button* ButtonAt(Graphic* hit);
};

}  // namespace Vantle::Engine
