#include "engine/input/pointer.h"

#include <algorithm>

#include <deque>

#include "engine/core/world.h"
#include "engine/time/time.h"

namespace Vantle::Engine {
namespace {
struct PointerState : WorldPartState {
    static constexpr WorldPart Part = WorldPart::Pointer;
    std::deque<PointerPress> presses;
    Delegate<void(Vector2)> released;
};

std::deque<PointerPress>& Presses() {
    return World::Current().Get<PointerState>().presses;
}
}  // namespace

Delegate<void(Vector2)>& Pointer::Released() {
    return World::Current().Get<PointerState>().released;
}

void Pointer::Press(Vector2 screen) {
    // Between frames FrameCount is the frame that just ended, and during a frame it is the current
    // one; either way the press is seen by the next frame's Update.
    Press(screen, Time::FrameCount() + 1);
}

void Pointer::Press(Vector2 screen, std::int64_t frame) {
    if (frame < Time::FrameCount()) return;
    // Kept in frame order so that the front is always the earliest press; equal frames keep the
    // order they came in.
    auto& presses = Presses();
    auto at = std::upper_bound(presses.begin(), presses.end(), frame,
                               [](std::int64_t f, const PointerPress& p) { return f < p.frame; });
    presses.insert(at, PointerPress{screen, frame});
}

bool Pointer::GetPointerDown(Vector2& screen) {
    DropPast();
    auto& presses = Presses();
    if (presses.empty() || presses.front().frame != Time::FrameCount()) return false;
    screen = presses.front().screen;
    return true;
}

std::size_t Pointer::PendingCount() {
    DropPast();
    return Presses().size();
}

void Pointer::DropPast() {
    auto& presses = Presses();
    while (!presses.empty() && presses.front().frame < Time::FrameCount()) presses.pop_front();
}

}  // namespace Vantle::Engine
