/*
 * Recognises a double tap in a screen corner from pointer releases alone. While enabled, the
 * component passes each release to OnPointerReleased, which compares it with the stored time and
 * corner of the release before and runs the corner's action on a match. The stored values change
 * on every release, so a tap elsewhere between two corner taps breaks the gesture.
 */
#include "framework/core/debugging/debugging_manager_behaviour.h"

#include "engine/core/application.h"
#include "engine/input/pointer.h"
#include "engine/time/time.h"
#include "platform/console/developer_console.h"
#include "platform/console/frame_rate_counter.h"

namespace Tolvar::Scripts::Systems::DebuggingSystem {

using Vantle::Engine::Application;
using Vantle::Engine::Vector2;
using Released = Vantle::Engine::Delegate<void(Vector2)>;

void DebuggingManagerBehaviour::Awake() {
    RefreshDynamicOffset();
}

void DebuggingManagerBehaviour::OnEnable() {
    Vantle::Engine::Pointer::Released() +=
        Released::HandlerType::Method(this, &DebuggingManagerBehaviour::OnPointerReleased);
}

void DebuggingManagerBehaviour::OnDisable() {
    Vantle::Engine::Pointer::Released() -=
        Released::HandlerType::Method(this, &DebuggingManagerBehaviour::OnPointerReleased);
}

void DebuggingManagerBehaviour::RefreshDynamicOffset() {
    const float w = static_cast<float>(Application::ScreenWidth());
    const float h = static_cast<float>(Application::ScreenHeight());
    // Scaling by w / h makes the zone equally long in pixels both ways: at 1080 x 1920 the
    // fractions are 0.07 and about 0.0394, each 75.6 pixels. A zero height falls back to the plain
    // fraction instead of dividing by zero.
    dynamicOffset = Vector2{Offset, h > 0 ? Offset * w / h : Offset};
}

DebuggingManagerBehaviour::Corner DebuggingManagerBehaviour::CornerAt(Vector2 screen) const {
    const float w = static_cast<float>(Application::ScreenWidth());
    const float h = static_cast<float>(Application::ScreenHeight());
    if (w <= 0 || h <= 0) return Corner::None;
    const float x = screen.x / w, y = screen.y / h;
    const float ox = dynamicOffset.x, oy = dynamicOffset.y;
    // Heights count from the bottom, so the top zones lie above 1 - oy. The bottom-right corner
    // has no zone and ends as None.
    if (x < ox && y > 1 - oy) return Corner::TopLeft;
    if (x > 1 - ox && y > 1 - oy) return Corner::TopRight;
    if (x < ox && y < oy) return Corner::BottomLeft;
    return Corner::None;
}

void DebuggingManagerBehaviour::OnPointerReleased(Vector2 screen) {
    // The window can be resized at any time; the zones stay square for the size it has now.
    RefreshDynamicOffset();
    const double now = Vantle::Engine::Time::Now().TotalSeconds() * 1000.0;
    // The stored time starts at the lowest double, which makes the first interval huge, so a first
    // tap cannot complete a pair.
    const double interval = now - lastTapTime;
    const Corner corner = CornerAt(screen);
    const Corner previous = lastTapCorner;
    // Stored before the early return, so a release that misses can still open the next pair. With
    // releases at 0, 500 and 800 ms in one corner, the second is too late but the third fires.
    lastTapTime = now;
    lastTapCorner = corner;
    if (interval > MaxIntervalBetweenTaps || corner == Corner::None || corner != previous) return;
    // The pair is used up: a third quick tap starts a new pair instead of firing the corner again,
    // which would undo a toggle the moment it was made.
    lastTapCorner = Corner::None;
    switch (corner) {
        case Corner::TopLeft:
            Vantle::Platform::FrameRateCounter::ToggleNormalAndDisabled();
            break;
        case Corner::TopRight:
            Vantle::Platform::DeveloperConsole::Show();
            break;
        case Corner::BottomLeft:
            OnToggleInterfaceRequested();
            break;
        case Corner::None:
            break;
    }
}

}  // namespace Tolvar::Scripts::Systems::DebuggingSystem
