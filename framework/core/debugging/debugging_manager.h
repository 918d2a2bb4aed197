#pragma once

namespace Tolvar::Scripts::Systems::DebuggingSystem {

/// Switches the log on or off by the debug settings and, when on, starts the developer tools.
class DebuggingManager {
public:
    static constexpr const char* SettingsPath = "Debugging System/Settings";
    /// Runs once; later calls do nothing.
    static void InitializeDebuggers();
    static bool LogsEnabled() { return logsEnabled; }
    static void Reset();

private:
    static inline bool isInitialized = false;
    static inline bool logsEnabled = false;
};

}  // namespace Tolvar::Scripts::Systems::DebuggingSystem
