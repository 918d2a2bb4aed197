#pragma once

namespace Tolvar::Scripts::Systems::DebuggingSystem {

class DebuggingManagerBehaviour;

/// Switches the log on or off by the debug settings and, when on, starts the developer tools: the
/// corner gesture's behaviour and, in a window run, the console and frame-rate overlay.
class DebuggingManager {
public:
    static constexpr const char* SettingsPath = "Debugging System/Settings";
    /// Runs once, from the bootstrap before the launch methods; later calls do nothing.
    static void InitializeDebuggers();
    /// Whether the settings switched the log (and with it the developer tools) on.
    static bool LogsEnabled() { return logsEnabled; }
    /// Whether `InitializeDebuggers` has run.
    static bool IsInitialized() { return isInitialized; }
    /// The corner gesture's behaviour; absent unless logs are enabled.
    static DebuggingManagerBehaviour* Behaviour();
    /// Whether the developer overlay is drawing in a window.
    static bool OverlayAttached();
    /// Forgets the tools and the console's entries (shutdown and tests).
    static void Reset();

private:
    static inline bool isInitialized = false;
    static inline bool logsEnabled = false;
};

}  // namespace Tolvar::Scripts::Systems::DebuggingSystem
