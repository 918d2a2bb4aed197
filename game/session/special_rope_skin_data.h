#pragma once
#include "engine/math/color.h"
#include "engine/reflection/asset.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace Vantle::Scripts::Game::Data {

/// A special rope skin offered at target levels ("Special Rope Skins"): new ropes are made from its
/// template for one completed level.
class SpecialRopeSkinData : public Engine::Asset {
    VANTLE_ASSET(SpecialRopeSkinData)
public:
    /// Picture on the offer panel.
    Engine::Ref<Engine::Texture> specialSkinPreview;
    /// The skin's colour on the offer's wheel while it has no picture.
    Engine::Color previewColor = Engine::Color::White();
    /// Root of the rope template used instead of the default rope (its rope controller is on the
    /// root); a resource path written as {"asset": "Folder/Name"}.
    Engine::Ref<Engine::GameObject> ropeTemplate;

    static void Describe(Engine::TypeBuilder<SpecialRopeSkinData>& t);
};

}  // namespace Vantle::Scripts::Game::Data
