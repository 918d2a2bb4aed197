/*
 * Keeps the shop's view of the hand skins: saved counters come from SaveManager, and the locked
 * lists are derived from the skins themselves. The lists hold positions in `hands`, so they are
 * valid only for the order that vector had when Index last ran. Reordering `hands` or changing a
 * skin's unlocked or opened flag calls for another Index.
 */
#include "game/session/skin_shop.h"

#include "framework/core/save/save_manager.h"
#include "game/session/save_keys.h"

namespace Vantle::Scripts::Game::Managers {

using Data::HandsData;
using Data::HandsRarityType;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

void SkinShop::LoadSaved() {
    currentSkinIndex = SaveManager::Load<int>(SaveKeys::CurrentSkinIndex, 0);
    allSkinsOpened = SaveManager::Load<bool>(SaveKeys::AllSkinsOpened, false);
    openShopCounter = SaveManager::Load<int>(SaveKeys::OpenShopCounter, 0);
}

void SkinShop::ClearIndex() {
    lockedCommonSkins.clear();
    lockedRareSkins.clear();
    openedAndLockedEpicSkins.clear();
    notOpenedEpicSkins.clear();
    unlockedSkinsCount = 0;
}

// Clearing first keeps a repeated call from listing a skin twice or counting it again. Every
// pointer in `hands` is dereferenced, so none may be null.
void SkinShop::Index() {
    ClearIndex();
    for (std::size_t i = 0; i < hands.size(); ++i) {
        const HandsData& skin = *hands[i];
        const int index = static_cast<int>(i);
        if (skin.Unlocked()) {
            // Epic skins are won, not bought: they do not raise the prices.
            if (skin.handsRarityType != HandsRarityType::Epic) unlockedSkinsCount += 1;
        } else if (skin.handsRarityType == HandsRarityType::Common) {
            lockedCommonSkins.push_back(index);
        } else if (skin.handsRarityType == HandsRarityType::Rare) {
            lockedRareSkins.push_back(index);
        } else {
            (skin.Opened() ? openedAndLockedEpicSkins : notOpenedEpicSkins).push_back(index);
        }
    }
}

}  // namespace Vantle::Scripts::Game::Managers
