#pragma once
// The special enemy and rope skins offered at target levels: part of GameDataManager's state.
#include <vector>

#include "game/session/special_enemy_skin_data.h"
#include "game/session/special_rope_skin_data.h"

namespace Vantle::Scripts::Game::Managers {

/// The special skins, the next levels that offer them and the ones active now. GameDataManager owns
/// the one instance. An active index of -1 is none; -2 (a save from before the first run) is
/// turned into -1 with fresh target levels at launch.
struct SpecialSkinOffers {
    /// Every special enemy skin, in loading order.
    std::vector<const Data::SpecialEnemySkinData*> specialEnemySkins;
    /// Every special rope skin, in loading order.
    std::vector<const Data::SpecialRopeSkinData*> specialRopeSkins;
    /// The next level that offers a special enemy skin (saved).
    int targetLevelForSpecialEnemySkin = 5;
    /// The active special enemy skin, an index into `specialEnemySkins` (saved).
    int currentSpecialEnemySkinIndex = -2;
    /// The next level that offers a special rope skin (saved).
    int targetLevelForSpecialRopeSkin = 7;
    /// The active special rope skin, an index into `specialRopeSkins` (saved).
    int currentSpecialRopeSkinIndex = -2;

    /// Reads the saved values, a new player's for keys never saved.
    void LoadSaved();
};

}  // namespace Vantle::Scripts::Game::Managers
