#pragma once
#include "base/reset_registry.h"

namespace Tolvar::Scripts::Systems::DebuggingSystem {

class DebuggingManagerBehaviour;

/// Switches the log on or off by the debug settings and, when on, starts the developer tools: the
/// corner gesture's behaviour and, in a window run, the console and frame-rate overlay. With the log
/// off only its information lines go: warnings and errors (a damaged save, a missing location) are
/// what a player's bug report needs.
class DebuggingManager {
public:
    static constexpr const char* SettingsPath = "Debugging System/Settings";
    /// Whether this build may switch the log and the tools on. A player's build (release) may not,
    /// whatever the settings say, unless the command line asks for them (`--dev`); debug builds,
    /// tests and tools may (the default). Read by `InitializeDebuggers`.
    static void SetToolsAllowed(bool allowed) { toolsAllowed = allowed; }
    static bool ToolsAllowed() { return toolsAllowed; }
    /// Runs once, from the bootstrap before the launch methods; later calls do nothing.
    static void InitializeDebuggers();
    /// Whether the settings (and the build) switched the log and with it the developer tools on.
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
    static inline bool toolsAllowed = true;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("DebuggingManager", &DebuggingManager::Reset);
};

}  // namespace Tolvar::Scripts::Systems::DebuggingSystem
