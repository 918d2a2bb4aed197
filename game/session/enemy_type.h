#pragma once
// The kinds of enemy: the key of the enemy texture tables of locations and special skins.
#include "engine/reflection/enum_builder.h"

namespace Vantle::Scripts::Game::Data {

/// Which body an enemy has; textures are looked up by it.
enum class EnemyType { Default = 0, Fly = 1, Spider = 2, Cannon = 3, Mech = 4 };

inline void Describe(Engine::EnumBuilder<EnemyType>& e) {
    e.Value("Default", EnemyType::Default)
        .Value("Fly", EnemyType::Fly)
        .Value("Spider", EnemyType::Spider)
        .Value("Cannon", EnemyType::Cannon)
        .Value("Mech", EnemyType::Mech);
}

/// The content name of `type` ("Spider"), for messages.
const char* EnemyTypeName(EnemyType type);

}  // namespace Vantle::Scripts::Game::Data
