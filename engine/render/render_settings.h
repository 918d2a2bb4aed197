#pragma once
#include <memory>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"

namespace Vantle::Engine {

/// How fog thickens with distance.
enum class FogMode {
    /// From nothing at `FogStartDistance` to full at `FogEndDistance`.
    Linear,
    /// 1 - e^(-density x distance).
    Exponential,
    /// 1 - e^(-(density x distance)^2).
    ExponentialSquared,
};

/// The look of the scene as a whole: sky, fog, the one directional light and the ambient light. Set by
/// the level when its location loads; read by the renderer each frame. A new world starts from the defaults.
class RenderSettings {
public:
    /// The colour properties of a sky material: the gradient from the zenith to the horizon.
    static constexpr const char* SkyTopColorProperty = "TopColor";
    static constexpr const char* SkyBottomColorProperty = "BottomColor";

    /// The sky material, or null for the default gradient.
    static const std::shared_ptr<Material>& SkyMaterial();
    static void SetSkyMaterial(std::shared_ptr<Material> material);
    /// The sky gradient drawn: the sky material's "TopColor" and "BottomColor" (each falling back to the
    /// material's main colour), or the default gradient without a sky material.
    static Color SkyTopColor();
    static Color SkyBottomColor();

    /// Whether fog is drawn (off by default).
    static bool Fog();
    static void SetFog(bool enabled);
    static Color FogColor();
    static void SetFogColor(Color color);
    static Engine::FogMode FogMode();
    static void SetFogMode(Engine::FogMode mode);
    static float FogDensity();
    static void SetFogDensity(float density);
    static float FogStartDistance();
    static void SetFogStartDistance(float distance);
    static float FogEndDistance();
    static void SetFogEndDistance(float distance);

    /// The direction the directional light shines in (unit length).
    static Vector3 LightDirection();
    static void SetLightDirection(Vector3 direction);
    static Color LightColor();
    static void SetLightColor(Color color);
    static float LightIntensity();
    static void SetLightIntensity(float intensity);
    /// The light that reaches every surface from all around.
    static Color AmbientColor();
    static void SetAmbientColor(Color color);
};

}  // namespace Vantle::Engine
