#pragma once
#include "engine/math/vector3.h"

namespace Vantle::Engine {

/// What a pointer did.
enum class PointerPhase {
    Down,
    Move,
    Up,
};

/// A mouse button or a finger on the window, as the pointer the game reads.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    /// Screen pixels with the origin at the bottom left, as `Camera::ScreenPointToRay` takes them.
    Vector2 position{};
    /// -1 for the mouse, else the finger's id (stable from its Down to its Up).
    long long id = -1;
    /// Whether the button or finger is down (a mouse moving with no button pressed is not).
    bool pressed = false;
};

}  // namespace Vantle::Engine
