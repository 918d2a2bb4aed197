#include "engine/core/application.h"

#include <unistd.h>

namespace Vantle::Engine {

void Application::NotifyFocus(bool hasFocus) {
    if (focused == hasFocus) return;
    focused = hasFocus;
    focusChanged(hasFocus);
}

void Application::NotifyPause(bool paused) {
    // Like focus, a pause is reported once per change: a minimise and a trip to the background
    // often both say so.
    if (isPaused == paused) return;
    isPaused = paused;
    pauseChanged(paused);
}

int Application::SystemMemorySize() {
    if (systemMemoryOverride > 0) return systemMemoryOverride;
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

void Application::SetResolution(int width, int height, bool full) {
    screenWidth = width;
    screenHeight = height;
    fullScreen = full;
}

void Application::Reset() {
    focusChanged.Clear();
    pauseChanged.Clear();
    focused = true;
    isPaused = false;
    platform = RuntimePlatform::LinuxDesktop;
    targetFrameRate = -1;
    vSyncCount = 1;
    sleepTimeout = 0;
    systemMemoryOverride = 0;
    qualityLevel = 0;
    screenWidth = 540;
    screenHeight = 960;
    fullScreen = false;
    quitRequested = false;
}

}  // namespace Vantle::Engine
