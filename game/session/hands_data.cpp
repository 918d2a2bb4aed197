/*
 * Loads a skin's two flags and saves its ownership; with nothing saved, a skin starts out opened
 * but not unlocked.
 */
#include "game/session/hands_data.h"

#include "framework/core/save/save_manager.h"

namespace Vantle::Scripts::Game::Data {

using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

void HandsData::Initialize() {
    opened = SaveManager::Load<bool>(OpenedKey(), true);
    unlocked = SaveManager::Load<bool>(UnlockedKey(), false);
}

void HandsData::Unlock() {
    unlocked = true;
    SaveManager::Save<bool>(UnlockedKey(), true);
}

}  // namespace Vantle::Scripts::Game::Data
