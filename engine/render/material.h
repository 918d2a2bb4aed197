#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"

namespace Vantle::Engine {

class Texture;
template <typename E>
class EnumBuilder;

/// Detail the lit shader paints over a material's colour, in world space (so stretched boxes keep the
/// same grain), for surfaces that would otherwise be flat fills.
enum class SurfacePattern {
    Plain,
    /// Fine grain, wind ripples and drifts.
    Sand,
    /// Slabs with joints, mottled.
    Concrete,
    /// Dark speckled tarmac with a dashed centre line along z on top faces.
    Asphalt,
    /// Planks across z with their grain.
    Wood,
    /// Brushed, with a sharp highlight.
    Metal,
    /// Moving waves with glints of the sun.
    Water,
};

/// The pattern names as content writes them.
void Describe(EnumBuilder<SurfacePattern>& e);

/// How a surface is drawn: a colour, a main texture and, for special shaders such as the sky
/// gradient, further named colours. A plain value: copying a material makes an independent instance.
class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The main colour (white by default), multiplied with the main texture.
    Engine::Color Color() const { return color; }
    void SetColor(Engine::Color value) { color = value; }
    /// The main texture, or null for plain colour. The texture asset is owned elsewhere (the
    /// resource cache) and must outlive the material's use of it.
    const Texture* MainTexture() const { return mainTexture; }
    void SetMainTexture(const Texture* value) { mainTexture = value; }

    /// The detail painted over the colour, and its size (1: the pattern's own scale; 2: twice as large).
    SurfacePattern Surface() const { return surface; }
    void SetSurface(SurfacePattern value) { surface = value; }
    float SurfaceScale() const { return surfaceScale; }
    void SetSurfaceScale(float value) { surfaceScale = value; }

    /// Whether a named colour property is set.
    bool HasColor(std::string_view property) const;
    /// A named colour property, or the main colour when it is not set.
    Engine::Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Engine::Color value);

private:
    std::string name;
    Engine::Color color = Engine::Color::White();
    const Texture* mainTexture = nullptr;
    SurfacePattern surface = SurfacePattern::Plain;
    float surfaceScale = 1;
    std::vector<std::pair<std::string, Engine::Color>> colors;  // few per material: a list serves
};

}  // namespace Vantle::Engine
