/*
 * Keeps the sky, fog and light settings in one state object held by the world, read and written
 * through static accessors. Each accessor looks up the current world anew, so switching worlds
 * switches the whole look at once. Values are stored as given, except the light direction, which
 * is normalised first. The sky colours are worked out on reading, from the sky material when there
 * is one and from fixed defaults otherwise.
 */
#include "engine/render/render_settings.h"

#include "engine/core/world.h"
#include "engine/math/quaternion.h"

namespace Vantle::Engine {
namespace {

// All of the scene's look in one place; a new world starts from these defaults.
struct RenderState : WorldPartState {
    static constexpr WorldPart Part = WorldPart::RenderSettings;
    std::shared_ptr<Material> skyMaterial;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    // Used by the exponential modes. With the default squared mode, fog at distance 100 is 1 -
    // e^(-(0.01 x 100)^2), about 0.63.
    float fogDensity = 0.01f;
    float fogStart = 0;
    float fogEnd = 300;
    // A sun high in front and to the left, shining down and away from a camera looking along +z.
    Vector3 lightDirection = (Quaternion::Euler(50, -30, 0) * Vector3::Forward()).Normalized();
    Color lightColor{1, 0.96f, 0.84f, 1};
    float lightIntensity = 1;
    Color ambientColor{0.21f, 0.23f, 0.26f, 1};
};
RenderState& RenderS() {
    return World::Current().Get<RenderState>();
}

constexpr Color kDefaultSkyTop{0.32f, 0.55f, 0.86f, 1};
constexpr Color kDefaultSkyBottom{0.78f, 0.87f, 0.95f, 1};

}  // namespace

// The reference is to the stored pointer itself, so a later SetSkyMaterial shows through it; copy
// the pointer to hold on to the present material.
const std::shared_ptr<Material>& RenderSettings::SkyMaterial() {
    return RenderS().skyMaterial;
}
void RenderSettings::SetSkyMaterial(std::shared_ptr<Material> material) {
    RenderS().skyMaterial = std::move(material);
}

Color RenderSettings::SkyTopColor() {
    // The material is asked on each call, so recolouring it changes the sky without setting it
    // again.
    const auto& m = RenderS().skyMaterial;
    return m ? m->GetColor(SkyTopColorProperty) : kDefaultSkyTop;
}
Color RenderSettings::SkyBottomColor() {
    const auto& m = RenderS().skyMaterial;
    return m ? m->GetColor(SkyBottomColorProperty) : kDefaultSkyBottom;
}

bool RenderSettings::Fog() {
    return RenderS().fog;
}
void RenderSettings::SetFog(bool enabled) {
    RenderS().fog = enabled;
}
Color RenderSettings::FogColor() {
    return RenderS().fogColor;
}
void RenderSettings::SetFogColor(Color color) {
    RenderS().fogColor = color;
}
FogMode RenderSettings::FogMode() {
    return RenderS().fogMode;
}
// The parameter needs Engine:: because within the class scope plain FogMode names the getter.
void RenderSettings::SetFogMode(Engine::FogMode mode) {
    RenderS().fogMode = mode;
}
float RenderSettings::FogDensity() {
    return RenderS().fogDensity;
}
void RenderSettings::SetFogDensity(float density) {
    RenderS().fogDensity = density;
}
float RenderSettings::FogStartDistance() {
    return RenderS().fogStart;
}
void RenderSettings::SetFogStartDistance(float distance) {
    RenderS().fogStart = distance;
}
float RenderSettings::FogEndDistance() {
    return RenderS().fogEnd;
}
void RenderSettings::SetFogEndDistance(float distance) {
    RenderS().fogEnd = distance;
}

Vector3 RenderSettings::LightDirection() {
    return RenderS().lightDirection;
}
// The length is dropped: (0, -2, 0) is stored as (0, -1, 0).
void RenderSettings::SetLightDirection(Vector3 direction) {
    // A zero direction would light nothing; keep the previous one.
    if (Vector3 d = direction.Normalized(); d.SqrMagnitude() > 0) RenderS().lightDirection = d;
}
Color RenderSettings::LightColor() {
    return RenderS().lightColor;
}
void RenderSettings::SetLightColor(Color color) {
    RenderS().lightColor = color;
}
float RenderSettings::LightIntensity() {
    return RenderS().lightIntensity;
}
void RenderSettings::SetLightIntensity(float intensity) {
    RenderS().lightIntensity = intensity;
}
Color RenderSettings::AmbientColor() {
    return RenderS().ambientColor;
}
void RenderSettings::SetAmbientColor(Color color) {
    RenderS().ambientColor = color;
}

}  // namespace Vantle::Engine
