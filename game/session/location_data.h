#pragma once
#include <vector>

#include "engine/math/color.h"
#include "engine/reflection/asset.h"
#include "engine/reflection/enum_builder.h"
#include "game/session/authored_material.h"
#include "game/session/enemy_texture_data.h"

namespace Vantle::Scripts::Game::Data {

/// The kind of place a location is; it picks the platform materials.
enum class LocationType { Port = 0, City = 1, Airport = 2 };

inline void Describe(Engine::EnumBuilder<LocationType>& e) {
    e.Value("Port", LocationType::Port)
        .Value("City", LocationType::City)
        .Value("Airport", LocationType::Airport);
}

/// The look of one location: sky, fog, enemy textures and its kind.
class LocationData : public Engine::Asset {
    VANTLE_ASSET(LocationData)
public:
    /// Sky material of the location.
    AuthoredMaterial skyBox;
    /// Colour of the scene fog.
    Engine::Color fogColor = Engine::Color::White();
    /// Living and dead texture per enemy type.
    std::vector<EnemyTextureData> enemyTextureDatas;
    /// The kind of place; it picks the platform materials.
    LocationType locationType = LocationType::Port;

    /// The textures of `enemyType`; a type the location does not list (or lists twice) throws
    /// `ContentError`. Enemies call it at their start to dress for the location.
    const EnemyTextureData& GetTextureDataByType(EnemyType enemyType) const {
        return table.Get(enemyTextureDatas, Name(), enemyType);
    }

    static void Describe(Engine::TypeBuilder<LocationData>& t);

private:
    EnemyTextureTable table;
};

}  // namespace Vantle::Scripts::Game::Data
