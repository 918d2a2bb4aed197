#pragma once
// What the game asks of the device and the application as a whole: focus and pause, frame rate,
// vertical sync, sleep time-out, memory size, platform, screen size. The window (or a script, when
// headless) reports focus and pause; the frame pacing reads the targets.
#include <string>

#include "engine/core/delegate.h"

namespace Vantle::Engine {

enum class RuntimePlatform { LinuxDesktop, Android, IPhone };

/// Pixels at each edge of the screen that a notch, rounded corners or the system's bars cover.
struct ScreenInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class Application {
public:
    /// Raised with false when the application loses focus and true when it regains it.
    static Delegate<void(bool)>& FocusChanged();
    /// Raised with true when the application is paused (sent to the background) and false on resume.
    static Delegate<void(bool)>& PauseChanged();
    /// Reports a focus change (the window, or the script's background and foreground).
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool paused);
    static bool IsFocused();

    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform p);
    /// Frames per second the loop paces to; -1 for as fast as possible.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    /// 0 for no vertical sync, n to wait for every n-th refresh.
    static int VSyncCount();
    static void SetVSyncCount(int n);
    /// Seconds of inactivity before the screen dims; `NeverSleep` keeps it on.
    static constexpr int NeverSleep = -1;
    static int SleepTimeout();
    static void SetSleepTimeout(int seconds);
    /// The device's memory in MB.
    static int SystemMemorySize();
    static void SetSystemMemorySize(int mb);
    /// The engine's quality level (an index into its quality presets).
    static int QualityLevel();
    static void SetQualityLevel(int level);
    /// The screen (window) size in pixels.
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetResolution(int width, int height, bool fullScreen);
    static bool FullScreen();
    /// The edges of the screen the interface keeps its controls off (none on a desktop window);
    /// the rest is the safe area (`SafeArea` lays elements out in it).
    static ScreenInsets SafeAreaInsets();
    static void SetSafeAreaInsets(ScreenInsets insets);

    /// Asks the game loop's owner to end the run after the current frame (developer tools that
    /// cannot reach the executable's own stop switch).
    static void RequestQuit();
    /// Whether a quit was asked for since the start.
    static bool QuitRequested();
};

}  // namespace Vantle::Engine
