#pragma once
// The primary pointer: the first touch or the main mouse button. Whatever produces presses (the
// window's events, the bot, a script) queues them here with the frame they belong to; game code
// asks once per frame whether the pointer went down in this frame, and where.
#include <cstdint>

#include "engine/core/delegate.h"
#include "engine/math/vector3.h"

namespace Vantle::Engine {

/// One press of the primary pointer.
struct PointerPress {
    /// Screen pixels, origin bottom-left (as `Camera::ScreenPointToRay` takes them).
    Vector2 screen{};
    /// The frame (`Time::FrameCount`) in which the press is seen.
    std::int64_t frame = 0;
};

/// The queue of primary-pointer presses. Main thread only.
class Pointer {
public:
    /// Queues a press at `screen` for the next frame to begin (called between frames or during one).
    static void Press(Vector2 screen);
    /// Queues a press at `screen` for frame `frame`; presses for frames already past are dropped.
    static void Press(Vector2 screen, std::int64_t frame);
    /// True when the pointer went down in the current frame; `screen` then holds where (the first
    /// press of the frame, as a single finger gives only one).
    static bool GetPointerDown(Vector2& screen);
    /// Presses still waiting, this frame's included.
    static std::size_t PendingCount();
    /// Reports that the primary pointer was lifted at `screen` (same pixels as presses); raises
    /// `released` at once, since nothing needs to wait for a frame to know a finger went up.
    static void Release(Vector2 screen) { Released()(screen); }
    /// Raised for every release of the primary pointer (the developer tools' corner gesture).
    static Delegate<void(Vector2)>& Released();

private:
    static void DropPast();
};

}  // namespace Vantle::Engine
