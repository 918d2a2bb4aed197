#pragma once
// The hand skins the player owns and what the shop has left to sell: part of GameDataManager's state.
#include <vector>

#include "engine/core/delegate.h"
#include "game/session/hands_data.h"

namespace Vantle::Scripts::Game::Managers {

/// The skin inventory and the shop's bookkeeping; the lists follow the skins' own unlocked and opened
/// flags, and every saved value is saved when it changes. GameDataManager owns the instance the game
/// plays and hands it its two notifications.
class SkinShop {
public:
    /// A notification without arguments.
    using Action = Engine::Delegate<void()>;
    /// Price unit of a common skin.
    static constexpr int PriceForSkin = 100;
    /// The resource folder of the hand skins.
    static constexpr const char* HandsFolder = "Hands";

    /// A shop that notifies no one.
    SkinShop() = default;
    /// A shop that raises `changeSkin` after the selected skin changed and `unlockEpicSkin` when an
    /// epic skin is unlocked (either may be null).
    SkinShop(const Action* changeSkin, const Action* unlockEpicSkin)
        : changeSkinAction(changeSkin), unlockEpicSkinAction(unlockEpicSkin) {}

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

    /// Reads the saved values, a new player's for keys never saved; a negative visit count is logged
    /// and repaired in memory.
    void LoadSaved();
    /// Loads every skin of `HandsFolder` and builds the inventory (`Build`). Throws when the folder
    /// holds none.
    void Load();
    /// Takes the loaded skins (at least one): sorts them stably by rarity, reads their flags, makes
    /// sure the first is owned, and builds the lists.
    void Build(std::vector<Data::HandsData*> loaded);
    /// A saved selection that names no owned skin is logged and replaced by the first skin.
    void CheckSelection();
    /// Empties the locked lists and the owned count.
    void ClearIndex();
    /// Rebuilds the locked lists and the owned count from the skins' flags.
    void Index();
    /// Whether `skinIndex` names a loaded skin.
    bool IsValidIndex(int skinIndex) const {
        return skinIndex >= 0 && skinIndex < static_cast<int>(hands.size());
    }

    /// Price of the next common skin: rises by 100 with every common or rare skin owned.
    int PriceForCommonSkin() const { return unlockedSkinsCount * PriceForSkin; }
    /// Price of the next rare skin: rises by 200 with every common or rare skin owned.
    int PriceForRareSkin() const { return unlockedSkinsCount * PriceForSkin * 2; }
    /// Whether `money` buys a locked common or rare skin.
    bool CanAffordLockedSkin(float money) const;
    /// The player gains a skin; it is selected at once. A skin already owned is only selected.
    void UnlockSkin(int skinIndex);
    /// Selects an owned skin and raises the change notification. A skin not owned is refused.
    void ChangeSkin(int skinIndex);
    /// Bookkeeping after an unlock: the locked lists and `allSkinsOpened`.
    void UpdateLockedSkinsData(int skinIndex, Data::HandsRarityType rarity);
    /// Every skin is owned from now on; the lists and prices follow at once.
    void UnlockAllSkins();
    /// One more shop visit, saved.
    void OpenShop();
    /// The visit count starts again from 0, saved.
    void ResetOpenShopCounter();

private:
    const Action* changeSkinAction = nullptr;
    const Action* unlockEpicSkinAction = nullptr;
};

}  // namespace Vantle::Scripts::Game::Managers
