#include "game/session/authored_material.h"

#include "engine/reflection/type_builder.h"

namespace Vantle::Scripts::Game::Data {

Engine::Material AuthoredMaterial::ToMaterial() const {
    Engine::Material m(name);
    m.SetColor(color);
    m.SetMainTexture(mainTexture.Get());
    return m;
}

void AuthoredMaterial::Describe(Engine::TypeBuilder<AuthoredMaterial>& t) {
    t.Field("name", &AuthoredMaterial::name)
        .Field("color", &AuthoredMaterial::color)
        .Field("mainTexture", &AuthoredMaterial::mainTexture);
}

}  // namespace Vantle::Scripts::Game::Data
