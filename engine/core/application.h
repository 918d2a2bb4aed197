#pragma once
// What the game asks of the device and the application as a whole: focus and pause, frame rate,
// vertical sync, sleep time-out, memory size, platform, screen size. The window (or a script, when
// headless) reports focus and pause; the frame pacing reads the targets.
#include <string>

#include "engine/core/delegate.h"

namespace Vantle::Engine {

enum class RuntimePlatform { LinuxDesktop, Android, IPhone };

class Application {
public:
    /// Raised with false when the application loses focus and true when it regains it.
    static inline Delegate<void(bool)> focusChanged;
    /// Raised with true when the application is paused (sent to the background) and false on resume.
    static inline Delegate<void(bool)> pauseChanged;
    /// Reports a focus change (the window, or the script's background and foreground).
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool paused);
    static bool IsFocused() { return focused; }

    static RuntimePlatform Platform() { return platform; }
    static void SetPlatform(RuntimePlatform p) { platform = p; }
    /// Frames per second the loop paces to; -1 for as fast as possible.
    static int TargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int fps) { targetFrameRate = fps; }
    /// 0 for no vertical sync, n to wait for every n-th refresh.
    static int VSyncCount() { return vSyncCount; }
    static void SetVSyncCount(int n) { vSyncCount = n; }
    /// Seconds of inactivity before the screen dims; `NeverSleep` keeps it on.
    static constexpr int NeverSleep = -1;
    static int SleepTimeout() { return sleepTimeout; }
    static void SetSleepTimeout(int seconds) { sleepTimeout = seconds; }
    /// The device's memory in MB.
    static int SystemMemorySize();
    static void SetSystemMemorySize(int mb) { systemMemoryOverride = mb; }
    /// The engine's quality level (an index into its quality presets).
    static int QualityLevel() { return qualityLevel; }
    static void SetQualityLevel(int level) { qualityLevel = level; }
    /// The screen (window) size in pixels.
    static int ScreenWidth() { return screenWidth; }
    static int ScreenHeight() { return screenHeight; }
    static void SetResolution(int width, int height, bool fullScreen);
    static bool FullScreen() { return fullScreen; }

    /// Asks the game loop's owner to end the run after the current frame (developer tools that
    /// cannot reach the executable's own stop switch).
    static void RequestQuit() { quitRequested = true; }
    /// Whether a quit was asked for since the start.
    static bool QuitRequested() { return quitRequested; }

    /// Back to the defaults of a fresh start (tests).
    static void Reset();

private:
    static inline bool focused = true;
    static inline bool isPaused = false;
    static inline RuntimePlatform platform = RuntimePlatform::LinuxDesktop;
    static inline int targetFrameRate = -1;
    static inline int vSyncCount = 1;
    static inline int sleepTimeout = 0;
    static inline int systemMemoryOverride = 0;
    static inline int qualityLevel = 0;
    static inline int screenWidth = 540;
    static inline int screenHeight = 960;
    static inline bool fullScreen = false;
    static inline bool quitRequested = false;
};

}  // namespace Vantle::Engine
