#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/ref.h"
#include "game/session/enemy_type.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
}

namespace Vantle::Scripts::Game::Data {

/// The living and the dead look of one kind of enemy.
struct EnemyTextureData {
    /// The kind of enemy these textures dress.
    EnemyType enemyType = EnemyType::Default;
    /// Texture of the living enemy.
    Engine::Ref<Engine::Texture> alie;
    /// Texture of the dead enemy.
    Engine::Ref<Engine::Texture> dead;

    static void Describe(Engine::TypeBuilder<EnemyTextureData>& t);
};

/// Looks up the entries of an `enemyTextureDatas` list by enemy type. The map is built on the first
/// lookup, so that an asset pays for it only when an enemy asks.
class EnemyTextureTable {
public:
    /// The entry of `type` in `entries`, the list of the asset named `assetName`. Throws
    /// `ContentError` naming the asset and the field when two entries share a type or none has `type`.
    const EnemyTextureData& Get(const std::vector<EnemyTextureData>& entries, const std::string& assetName,
                                EnemyType type) const;

private:
    mutable std::optional<std::map<EnemyType, std::size_t>> byType;
};

}  // namespace Vantle::Scripts::Game::Data
