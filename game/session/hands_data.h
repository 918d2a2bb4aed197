#pragma once
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/reflection/asset.h"
#include "engine/reflection/enum_builder.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/session/authored_material.h"
#include "game/session/authored_mesh.h"

namespace Vantle::Scripts::Game::Data {

/// How rare a hand skin is: it decides its price and how it is won.
enum class HandsRarityType { Common = 0, Rare = 1, Epic = 2 };

inline void Describe(Engine::EnumBuilder<HandsRarityType>& e) {
    e.Value("Common", HandsRarityType::Common)
        .Value("Rare", HandsRarityType::Rare)
        .Value("Epic", HandsRarityType::Epic);
}

/// One hand skin (all of them in "Hands"): the look of the character's hands and the colour of its
/// ropes. Whether the player has it is saved under "Opened" / "Unlocked" + the asset's name, so
/// renaming the file loses its saved state.
class HandsData : public Engine::Asset {
    VANTLE_ASSET(HandsData)
public:
    /// The save-key prefixes of the two flags.
    static constexpr const char* OpenedKeyPrefix = "Opened";
    /// See `OpenedKeyPrefix`.
    static constexpr const char* UnlockedKeyPrefix = "Unlocked";

    /// The skin's rarity.
    HandsRarityType handsRarityType = HandsRarityType::Common;
    /// The skin shown in the shop preview (may be absent).
    Engine::Ref<Engine::GameObject> handsTemplate;
    /// The shop button's picture (may be absent).
    Engine::Ref<Engine::Texture> skinIcon;
    /// The mesh of the hands.
    AuthoredMesh handsMesh;
    /// The materials of the hands, by the mesh parts' material index.
    std::vector<AuthoredMaterial> materials;
    /// The colour given to the ropes.
    Engine::Color ropeColor = Engine::Color::White();

    /// Visible in the shop (saved, default true).
    bool Opened() const { return opened; }
    /// Owned by the player (saved, default false).
    bool Unlocked() const { return unlocked; }
    /// The save keys of the two flags.
    std::string OpenedKey() const { return OpenedKeyPrefix + Name(); }
    /// See `OpenedKey`.
    std::string UnlockedKey() const { return UnlockedKeyPrefix + Name(); }

    /// Reads both flags from the save file (at launch).
    void Initialize();
    /// The player owns the skin from now on; saved at once.
    void Unlock();

    static void Describe(Engine::TypeBuilder<HandsData>& t);

private:
    bool opened = true;
    bool unlocked = false;
};

}  // namespace Vantle::Scripts::Game::Data
