#include "framework/core/debugging/debugging_manager.h"

#include "engine/core/log.h"
#include "framework/core/bootstrap/require_asset.h"
#include "framework/core/debugging/debugging_settings.h"

namespace Tolvar::Scripts::Systems::DebuggingSystem {

void DebuggingManager::InitializeDebuggers() {
    if (isInitialized) return;
    const auto& settings = RequireAsset<DebuggingSettings>(SettingsPath);
    logsEnabled = settings.logsEnabled;
    Vantle::Engine::Log::SetEnabled(logsEnabled);
    // The log console and frame-rate overlays, and their behaviour with the corner gesture, join
    // here when the developer tools are built.
    isInitialized = true;
}

void DebuggingManager::Reset() {
    isInitialized = false;
    logsEnabled = false;
}

}  // namespace Tolvar::Scripts::Systems::DebuggingSystem
