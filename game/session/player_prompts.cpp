/*
 * Holds one-way flags for the no-ads purchase and two tutorials. LoadSaved fills them from the
 * save; each Activate method sets its flag and saves it at once, and none of them clears a flag
 * again.
 */
#include "game/session/player_prompts.h"

#include "framework/core/save/save_manager.h"
#include "game/session/game_data_hooks.h"
#include "game/session/save_keys.h"

namespace Vantle::Scripts::Game::Managers {

using Tolvar::Scripts::Systems::SaveSystem::SaveManager;

void PlayerPrompts::LoadSaved() {
    isNoAdsActivated = SaveManager::Load<bool>(SaveKeys::IsNoAdsActivated, false);
    propaneTutorialActivated = SaveManager::Load<bool>(SaveKeys::PropaneTutorialActivated, false);
    boxTutorialActivated = SaveManager::Load<bool>(SaveKeys::BoxTutorialActivated, false);
}

void PlayerPrompts::ActivateNoAds() {
    isNoAdsActivated = true;
    SaveManager::Save<bool>(SaveKeys::IsNoAdsActivated, true);
}

void PlayerPrompts::ActivatePropaneTutorial() {
    propaneTutorialActivated = true;
    SaveManager::Save<bool>(SaveKeys::PropaneTutorialActivated, true);
    // Raised on each call, even if the flag was already set, so a caller that wants a single event
    // must test the flag first.
    GameDataHooks::TutorialEvent("propane_tutorial");
}

void PlayerPrompts::ActivateBoxTutorial() {
    boxTutorialActivated = true;
    SaveManager::Save<bool>(SaveKeys::BoxTutorialActivated, true);
    GameDataHooks::TutorialEvent("box_tutorial");
}

}  // namespace Vantle::Scripts::Game::Managers
