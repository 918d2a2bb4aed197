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
/// "Textures/Name", "surface": "Sand", "surfaceScale": 1 }. The texture may be left out (plain
/// colour), and so may the surface (none painted over the colour).
struct AuthoredMaterial {
    /// The material's name, for tools and messages.
    std::string name;
    /// The main colour, multiplied with the texture.
    Engine::Color color = Engine::Color::White();
    /// The main texture, or none for plain colour.
    Engine::Ref<Engine::Texture> mainTexture;
    /// The detail painted over the colour, and its size.
    Engine::SurfacePattern surface = Engine::SurfacePattern::Plain;
    float surfaceScale = 1;

    /// A new engine material with these values; the texture stays owned by the resource cache.
    Engine::Material ToMaterial() const;

    static void Describe(Engine::TypeBuilder<AuthoredMaterial>& t);
};

}  // namespace Vantle::Scripts::Game::Data
