#pragma once
#include "engine/reflection/asset.h"
#include "engine/scene/ref.h"

namespace Tolvar::Scripts::Systems::GraphicsSystem {

/// Extra settings a graphics profile may apply beyond frame rate, quality and resolution.
class GraphicsSettingsBase : public Vantle::Engine::Asset {
public:
    /// Applies the extra settings.
    virtual void Apply() const = 0;
};

/// One graphics profile of the "Graphics System" folder, chosen by the device's memory on Android.
class GraphicsQualitySettings : public Vantle::Engine::Asset {
    VANTLE_ASSET(GraphicsQualitySettings)
public:
    /// MB: the profile is taken on devices with strictly more memory than this.
    int memoryTreshold = 0;
    int targetFrameRate = 60;
    int qualityLevel = 0;
    /// Percent of the screen's width and height to render at.
    int resolutionScale = 100;
    Vantle::Engine::Ref<GraphicsSettingsBase> additionalSettings;

    static void Describe(Vantle::Engine::TypeBuilder<GraphicsQualitySettings>& t);
};

}  // namespace Tolvar::Scripts::Systems::GraphicsSystem
