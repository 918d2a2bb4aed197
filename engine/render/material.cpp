/*
 * Gives the surface patterns their content names and keeps a material's named colours in a small
 * list searched from the front. Setting a colour replaces an existing entry, so each name occurs
 * at most once and the first match is the only one.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/reflection/enum_builder.h"

namespace Vantle::Engine {

// Content refers to patterns by these strings, so changing one breaks content that uses it. A new
// pattern needs an entry here and a branch for its number in the lit shader.
void Describe(EnumBuilder<SurfacePattern>& e) {
    e.Value("Plain", SurfacePattern::Plain)
        .Value("Sand", SurfacePattern::Sand)
        .Value("Concrete", SurfacePattern::Concrete)
        .Value("Asphalt", SurfacePattern::Asphalt)
        .Value("Wood", SurfacePattern::Wood)
        .Value("Metal", SurfacePattern::Metal)
        .Value("Water", SurfacePattern::Water);
}

// Names are compared exactly, including case. This tells a colour that was set from the fallback
// `GetColor` returns.
bool Material::HasColor(std::string_view property) const {
    return std::any_of(colors.begin(), colors.end(), [&](const auto& p) { return p.first == property; });
}

Engine::Color Material::GetColor(std::string_view property) const {
    for (const auto& [key, value] : colors)
        if (key == property) return value;
    return color;
}

void Material::SetColor(std::string_view property, Engine::Color value) {
    for (auto& [key, v] : colors)
        if (key == property) {
            v = value;
            return;
        }
    // The name is copied into a string of its own, so the caller's view need not outlive the call.
    colors.emplace_back(std::string(property), value);
}

}  // namespace Vantle::Engine
