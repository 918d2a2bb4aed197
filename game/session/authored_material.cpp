/*
 * Converts a material authored as plain values into an engine material, copying field by field; a
 * new field needs both a binding in `Describe` and a setter call in `ToMaterial`.
 */
#include "game/session/authored_material.h"

#include "engine/reflection/enum_builder.h"
#include "engine/reflection/type_builder.h"

namespace Vantle::Scripts::Game::Data {

Engine::Material AuthoredMaterial::ToMaterial() const {
    Engine::Material m(name);
    m.SetColor(color);
    // The pointer is null when no texture was authored.
    m.SetMainTexture(mainTexture.Get());
    m.SetSurface(surface);
    m.SetSurfaceScale(surfaceScale);
    return m;
}

void AuthoredMaterial::Describe(Engine::TypeBuilder<AuthoredMaterial>& t) {
    t.Field("name", &AuthoredMaterial::name)
        .Field("color", &AuthoredMaterial::color)
        .Field("mainTexture", &AuthoredMaterial::mainTexture)
        .Field("surface", &AuthoredMaterial::surface)
        .Field("surfaceScale", &AuthoredMaterial::surfaceScale);
}

}  // namespace Vantle::Scripts::Game::Data
