#pragma once
#include <string>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/ref.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
}

namespace Vantle::Scripts::Game::Data {

/// A material as data assets write it inline: { "name": .., "color": [r, g, b, a], "mainTexture":
/// "Textures/Name" }. The texture may be left out (plain colour).
struct AuthoredMaterial {
    /// The material's name, for tools and messages.
    std::string name;
    /// The main colour, multiplied with the texture.
    Engine::Color color = Engine::Color::White();
    /// The main texture, or none for plain colour.
    Engine::Ref<Engine::Texture> mainTexture;

    /// A new engine material with these values; the texture stays owned by the resource cache.
    Engine::Material ToMaterial() const;

    static void Describe(Engine::TypeBuilder<AuthoredMaterial>& t);
};

}  // namespace Vantle::Scripts::Game::Data
