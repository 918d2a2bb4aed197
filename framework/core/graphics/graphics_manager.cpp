/*
 * Sets the display options at launch. On Android, Initialize loads the profiles, ChooseProfile
 * picks one by system memory and ApplyProfile hands its values to the application. Other platforms
 * skip the profiles and get a fixed frame rate.
 */
#include "framework/core/graphics/graphics_manager.h"

#include "engine/core/application.h"
#include "engine/resources/resources.h"
#include "framework/core/bootstrap/tolvar_resources_paths.h"

namespace Tolvar::Scripts::Systems::GraphicsSystem {

using Vantle::Engine::Application;

void GraphicsManager::Initialize() {
    Application::SetSleepTimeout(Application::NeverSleep);
    if (Application::Platform() == Vantle::Engine::RuntimePlatform::Android) {
        auto loaded = Vantle::Engine::Resources::LoadAll<GraphicsQualitySettings>(
            TolvarResourcesPaths::GraphicsSettings);
        std::vector<const GraphicsQualitySettings*> profiles(loaded.begin(), loaded.end());
        // When no profile qualifies, frame rate, quality level and resolution stay as they were.
        if (const auto* chosen = ChooseProfile(profiles, Application::SystemMemorySize()))
            ApplyProfile(*chosen);
    } else {
        Application::SetTargetFrameRate(60);
    }
    Application::SetVSyncCount(0);
}

const GraphicsQualitySettings* GraphicsManager::ChooseProfile(
    const std::vector<const GraphicsQualitySettings*>& profiles, int memoryMb) {
    // The search relies on profiles sorted by rising threshold. With thresholds 0, 3000 and 6000,
    // a device with 4000 MB gets the 3000 profile, and one with exactly 3000 MB gets the 0
    // profile.
    for (auto it = profiles.rbegin(); it != profiles.rend(); ++it)
        if ((*it)->memoryTreshold < memoryMb) return *it;
    return nullptr;
}

void GraphicsManager::ApplyProfile(const GraphicsQualitySettings& profile) {
    Application::SetTargetFrameRate(profile.targetFrameRate);
    Application::SetQualityLevel(profile.qualityLevel);
    // Multiplying before the integer division keeps the percentage: 1080 at 75 gives 810, while 75
    // / 100 alone would be 0.
    int width = Application::ScreenWidth() * profile.resolutionScale / 100;
    int height = Application::ScreenHeight() * profile.resolutionScale / 100;
    Application::SetResolution(width, height, true);
    // Applied last, so the extra settings can override the values set above.
    if (const auto* extra = profile.additionalSettings.Get()) extra->Apply();
}

}  // namespace Tolvar::Scripts::Systems::GraphicsSystem
