#pragma once
// The hand skins the player owns and what the shop has left to sell: part of GameDataManager's state.
#include <vector>

#include "game/session/hands_data.h"

namespace Vantle::Scripts::Game::Managers {

/// The skin inventory and the shop's bookkeeping. GameDataManager owns the one instance; the lists
/// follow the skins' own unlocked and opened flags.
struct SkinShop {
    /// Every hand skin, sorted by rarity (stable); a skin's index is its position here.
    std::vector<Data::HandsData*> hands;
    /// Indices of common skins not owned, ascending.
    std::vector<int> lockedCommonSkins;
    /// Indices of rare skins not owned, ascending.
    std::vector<int> lockedRareSkins;
    /// Indices of epic skins visible in the shop but not owned.
    std::vector<int> openedAndLockedEpicSkins;
    /// Indices of epic skins not yet visible in the shop.
    std::vector<int> notOpenedEpicSkins;
    /// Owned common and rare skins: the prices rise with it.
    int unlockedSkinsCount = 0;
    /// The selected skin, an index into `hands` (saved).
    int currentSkinIndex = 0;
    /// No common or rare skin is locked any more (saved).
    bool allSkinsOpened = false;
    /// Shop visits since the last reset (saved).
    int openShopCounter = 0;

    /// Reads the saved values, a new player's for keys never saved.
    void LoadSaved();
    /// Empties the locked lists and the owned count.
    void ClearIndex();
    /// Rebuilds the locked lists and the owned count from the skins' flags.
    void Index();
    /// Whether `skinIndex` names a loaded skin.
    bool IsValidIndex(int skinIndex) const {
        return skinIndex >= 0 && skinIndex < static_cast<int>(hands.size());
    }
};

}  // namespace Vantle::Scripts::Game::Managers
