/*
 * Binds the per-enemy textures to content and finds the entry for an enemy type. The first lookup
 * indexes the list by type and later ones reuse that index, so one table must always be given the
 * same, unchanged list.
 */
#include "game/session/enemy_texture_data.h"

#include "engine/reflection/content_error.h"
#include "engine/reflection/type_builder.h"

namespace Vantle::Scripts::Game::Data {

const char* EnemyTypeName(EnemyType type) {
    switch (type) {
        case EnemyType::Default:
            return "Default";
        case EnemyType::Fly:
            return "Fly";
        case EnemyType::Spider:
            return "Spider";
        case EnemyType::Cannon:
            return "Cannon";
        case EnemyType::Mech:
            return "Mech";
    }
    return "?";
}

void EnemyTextureData::Describe(Engine::TypeBuilder<EnemyTextureData>& t) {
    t.Field("enemyType", &EnemyTextureData::enemyType)
        .Field("alie", &EnemyTextureData::alie)
        .Field("dead", &EnemyTextureData::dead);
}

const EnemyTextureData& EnemyTextureTable::Get(const std::vector<EnemyTextureData>& entries,
                                               const std::string& assetName, EnemyType type) const {
    if (!byType) {
        // Filled locally and stored only when complete: if a duplicate throws, `byType` stays
        // empty and the next call checks the list again.
        std::map<EnemyType, std::size_t> map;
        // `emplace` does not overwrite, so a repeated type is caught at its second position: types
        // Fly, Spider, Fly report `enemyTextureDatas[2].enemyType`.
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (!map.emplace(entries[i].enemyType, i).second)
                throw Engine::ContentError(
                    assetName, "", "enemyTextureDatas[" + std::to_string(i) + "].enemyType",
                    std::string("a second entry for enemy type ") + EnemyTypeName(entries[i].enemyType) +
                        "; give each type one entry");
        byType = std::move(map);
    }
    auto it = byType->find(type);
    if (it == byType->end())
        throw Engine::ContentError(assetName, "", "enemyTextureDatas",
                                   std::string("no entry for enemy type ") + EnemyTypeName(type) +
                                       "; add one for every kind of enemy that can appear");
    // The map holds positions, not pointers, so the reference returned belongs to the caller's
    // list and lives only as long as that element.
    return entries[it->second];
}

}  // namespace Vantle::Scripts::Game::Data
