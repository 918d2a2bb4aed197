/*
 * Reads the debug settings once, sets the log switch from them and, with the log on, builds the
 * behaviour and the window overlay. The flags live in the class, while the handles of the two
 * tools are kept here, out of the header's sight. SetToolsAllowed must come before
 * InitializeDebuggers, which reads the permission once and returns early on a second call. Reset
 * drops the tools and makes another start possible.
 */
#include "framework/core/debugging/debugging_manager.h"

#include <memory>
#include <string>
#include <utility>

#include "base/log.h"
#include "engine/time/time.h"
#include "engine/window/developer_overlay.h"
#include "engine/window/window.h"
#include "framework/core/bootstrap/require_asset.h"
#include "framework/core/bootstrap/tolvar_core.h"
#include "framework/core/debugging/debugging_manager_behaviour.h"
#include "framework/core/debugging/debugging_settings.h"
#include "platform/console/developer_console.h"
#include "platform/console/developer_panels.h"
#include "platform/console/frame_rate_counter.h"

namespace Tolvar::Scripts::Systems::DebuggingSystem {
namespace {

Vantle::Engine::Ref<DebuggingManagerBehaviour> behaviour;
std::unique_ptr<Vantle::Engine::DeveloperOverlay> overlay;

}  // namespace

void DebuggingManager::InitializeDebuggers() {
    if (isInitialized) return;
    const auto& settings = RequireAsset<DebuggingSettings>(SettingsPath);
    // With logsEnabled true in the settings but toolsAllowed false the result is false, so neither
    // tool is made.
    logsEnabled = settings.logsEnabled && toolsAllowed;
    Vantle::Base::Log::SetEnabled(logsEnabled);
    if (logsEnabled) {
        behaviour = TolvarCore::InitializeManagerBehaviour<DebuggingManagerBehaviour>();
        // Headless runs have no window; the console still takes its entries and can be driven.
        if (Vantle::Engine::Window* window = Vantle::Engine::Window::Current()) {
            std::string error;
            Vantle::Engine::DeveloperOverlay::Content tools{
                [] { Vantle::Platform::DrawDeveloperPanels(Vantle::Engine::Time::UnscaledDeltaTime()); },
                &Vantle::Platform::DeveloperPanelsCover};
            overlay = Vantle::Engine::DeveloperOverlay::Attach(*window, std::move(tools), error);
            // A failed attach costs one warning and leaves the pointer null; the launch goes on
            // and OverlayAttached reports false.
            if (!overlay) Vantle::Base::Log::Warning("The developer overlay is off: " + error);
        }
    }
    isInitialized = true;
}

DebuggingManagerBehaviour* DebuggingManager::Behaviour() {
    return behaviour.Get();
}

bool DebuggingManager::OverlayAttached() {
    return overlay && overlay->Attached();
}

void DebuggingManager::Reset() {
    overlay.reset();
    behaviour = nullptr;
    isInitialized = false;
    logsEnabled = false;
    // A ban set earlier is lost here and must be set again before the next start.
    toolsAllowed = true;
}

}  // namespace Tolvar::Scripts::Systems::DebuggingSystem
