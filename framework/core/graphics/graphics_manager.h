#pragma once
#include <vector>

#include "framework/core/graphics/graphics_quality_settings.h"

namespace Tolvar::Scripts::Systems::GraphicsSystem {

/// Applies the graphics profile at launch: the screen never sleeps; on Android the profile of the
/// device's memory class; elsewhere 60 frames per second; vertical sync off everywhere.
class GraphicsManager {
public:
    /// Launch method.
    static void Initialize();
    /// The profile for a device with `memoryMb`: walking from the last profile to the first, the
    /// first whose threshold is strictly below the memory; null when none qualifies.
    static const GraphicsQualitySettings* ChooseProfile(
        const std::vector<const GraphicsQualitySettings*>& profiles, int memoryMb);
    /// Sets frame rate, quality level and scaled resolution, then the profile's additional settings.
    static void ApplyProfile(const GraphicsQualitySettings& profile);
};

}  // namespace Tolvar::Scripts::Systems::GraphicsSystem
