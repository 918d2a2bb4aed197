#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"

namespace Vantle::Engine {

class Texture;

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

    /// Whether a named colour property is set.
    bool HasColor(std::string_view property) const;
    /// A named colour property, or the main colour when it is not set.
    Engine::Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Engine::Color value);

private:
    std::string name;
    Engine::Color color = Engine::Color::White();
    const Texture* mainTexture = nullptr;
    std::vector<std::pair<std::string, Engine::Color>> colors;  // few per material: a list serves
};

}  // namespace Vantle::Engine
