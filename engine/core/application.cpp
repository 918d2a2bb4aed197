/*
 * Keeps the application's settings and its focus and pause flags in one record owned by the
 * current world, so a new world starts from the defaults again. Getters and setters work directly
 * on that record, and a plain setter notifies nobody. A focus or pause report goes further: it is
 * compared with the stored flag, stored, and passed to the handlers before the call returns.
 */
#include "engine/core/application.h"

#include <unistd.h>

#include "engine/core/world.h"

namespace Vantle::Engine {
namespace {
// A fresh world starts from these: focused, not paused, as fast as possible, a 540 x 960 window.
struct ApplicationState : WorldPartState {
    static constexpr WorldPart Part = WorldPart::Application;
    Delegate<void(bool)> focusChanged;
    Delegate<void(bool)> pauseChanged;
    bool focused = true;
    bool isPaused = false;
    RuntimePlatform platform = RuntimePlatform::LinuxDesktop;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    int sleepTimeout = 0;
    // In MB; 0 means that the device is measured instead.
    int systemMemoryOverride = 0;
    int qualityLevel = 0;
    int screenWidth = 540;
    int screenHeight = 960;
    bool fullScreen = false;
    ScreenInsets safeAreaInsets{};
    bool quitRequested = false;
};

// Looked up on every call, because the current world can change between calls. A reference taken
// from here is valid only as long as its world lives.
ApplicationState& S() {
    return World::Current().Get<ApplicationState>();
}
}  // namespace

Delegate<void(bool)>& Application::FocusChanged() {
    return S().focusChanged;
}
Delegate<void(bool)>& Application::PauseChanged() {
    return S().pauseChanged;
}

void Application::NotifyFocus(bool hasFocus) {
    auto& s = S();
    if (s.focused == hasFocus) return;
    // Stored before the handlers run, so one that calls `IsFocused` gets the new value, and a
    // repeated report from inside a handler ends at the test above.
    s.focused = hasFocus;
    s.focusChanged(hasFocus);
}

void Application::NotifyPause(bool paused) {
    // Like focus, a pause is reported once per change: a minimise and a trip to the background
    // often both say so.
    auto& s = S();
    // A fresh world is not paused, so a first report of false raises nothing; the reports true,
    // true, false raise two notifications.
    if (s.isPaused == paused) return;
    s.isPaused = paused;
    s.pauseChanged(paused);
}

bool Application::IsFocused() {
    return S().focused;
}
RuntimePlatform Application::Platform() {
    return S().platform;
}
void Application::SetPlatform(RuntimePlatform p) {
    S().platform = p;
}
int Application::TargetFrameRate() {
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
}
int Application::VSyncCount() {
    return S().vSyncCount;
}
void Application::SetVSyncCount(int n) {
    S().vSyncCount = n;
}
int Application::SleepTimeout() {
    return S().sleepTimeout;
}
void Application::SetSleepTimeout(int seconds) {
    S().sleepTimeout = seconds;
}

int Application::SystemMemorySize() {
    if (S().systemMemoryOverride > 0) return S().systemMemoryOverride;
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, since the byte count may not fit a 32-bit long: 2097152 pages of
    // 4096 bytes give 8192 MB.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}
void Application::SetSystemMemorySize(int mb) {
    // Zero or a negative value returns to the measured size.
    S().systemMemoryOverride = mb;
}
int Application::QualityLevel() {
    return S().qualityLevel;
}
void Application::SetQualityLevel(int level) {
    S().qualityLevel = level;
}
int Application::ScreenWidth() {
    return S().screenWidth;
}
int Application::ScreenHeight() {
    return S().screenHeight;
}
bool Application::FullScreen() {
    return S().fullScreen;
}

// The safe area insets stay as they were; a caller whose new size changes them sets them
// separately.
void Application::SetResolution(int width, int height, bool full) {
    auto& s = S();
    s.screenWidth = width;
    s.screenHeight = height;
    s.fullScreen = full;
}

ScreenInsets Application::SafeAreaInsets() {
    return S().safeAreaInsets;
}
void Application::SetSafeAreaInsets(ScreenInsets insets) {
    S().safeAreaInsets = insets;
}

void Application::RequestQuit() {
    S().quitRequested = true;
}
bool Application::QuitRequested() {
    return S().quitRequested;
}

}  // namespace Vantle::Engine
