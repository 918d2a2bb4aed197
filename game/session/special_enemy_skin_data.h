#pragma once
#include <vector>

#include "engine/math/color.h"
#include "engine/reflection/asset.h"
#include "engine/render/texture.h"
#include "engine/scene/ref.h"
#include "game/session/enemy_texture_data.h"

namespace Vantle::Scripts::Game::Data {

/// A special enemy skin offered at target levels ("Special Enemy Skins"): it replaces the location's
/// enemy textures for one completed level.
class SpecialEnemySkinData : public Engine::Asset {
    VANTLE_ASSET(SpecialEnemySkinData)
public:
    /// Picture on the offer panel.
    Engine::Ref<Engine::Texture> specialSkinPreview;
    /// The skin's colour on the offer's wheel while it has no picture.
    Engine::Color previewColor = Engine::Color::White();
    /// Living and dead texture per enemy type.
    std::vector<EnemyTextureData> enemyTextureDatas;

    /// The textures of `enemyType`; a type the skin does not list (or lists twice) throws
    /// `ContentError`.
    const EnemyTextureData& GetTextureDataByType(EnemyType enemyType) const {
        return table.Get(enemyTextureDatas, Name(), enemyType);
    }

    static void Describe(Engine::TypeBuilder<SpecialEnemySkinData>& t);

private:
    EnemyTextureTable table;
};

}  // namespace Vantle::Scripts::Game::Data
