/*
 * Loads the three one-time flags, overwriting what the fields held. A missing key gives false, so
 * a new player has bought and seen nothing yet.
 */
#include "game/session/player_prompts.h"

#include "framework/core/save/save_manager.h"
#include "game/session/save_keys.h"

namespace Vantle::Scripts::Game::Managers {

using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

void PlayerPrompts::LoadSaved() {
    isNoAdsActivated = SaveManager::Load<bool>(SaveKeys::IsNoAdsActivated, false);
    propaneTutorialActivated = SaveManager::Load<bool>(SaveKeys::PropaneTutorialActivated, false);
    boxTutorialActivated = SaveManager::Load<bool>(SaveKeys::BoxTutorialActivated, false);
}

}  // namespace Vantle::Scripts::Game::Managers
