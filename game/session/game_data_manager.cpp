#include "game/session/game_data_manager.h"

#include "base/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"
#include "framework/core/currency/game_currency_manager.h"
#include "framework/core/pubsub/pub_sub_manager.h"
#include "framework/core/save/save_batch.h"
#include "framework/core/save/save_manager.h"
#include "game/session/game_data_hooks.h"
#include "game/session/save_keys.h"

namespace Vantle::Scripts::Game::Managers {

using Tolvar::Scripts::Systems::GameCurrencySystem::GameCurrencyManager;
using Tolvar::Scripts::Systems::PubSubSystem::PubSubManager;
using Tolvar::Scripts::Systems::SaveSystem::SaveBatch;
using Tolvar::Scripts::Systems::SaveSystem::SaveManager;
using Vantle::Scripts::Game::Managers::SaveKeys;

void GameDataManager::Initialize() {
    PubSubManager::RegisterListener<LevelSetEvent>(&GameDataManager::OnLevelSetEvent);
    PubSubManager::RegisterListener<UnlockAllSkinsEvent>(&GameDataManager::UnlockAllSkins);
    shop.ClearIndex();
    ChangeSkinAction = Action::DoNothing();
    assets.LoadSounds();
    LoadSavedValues();
    offers.SetUpOnFirstRun(progress.currentLevel);
    assets.LoadData();
    offers.LoadSkins();
    shop.Load();
    // A damaged save must not point outside the loaded data: the location follows the level, and
    // the skin indices name loaded skins.
    progress.CheckLocationIndex(assets.locationsAfterEndGame);
    shop.CheckSelection();
    offers.CheckIndices();
    offers.CheckTargets(progress.currentLevel);
    // The no-ads product asset ("Purchase System/Product No Ads") is loaded here once the purchase
    // service's product type exists; until then the main menu has no product to offer.
    LoadLocation();
}

void GameDataManager::LoadSavedValues() {
    progress.LoadSaved();
    shop.LoadSaved();
    prompts.LoadSaved();
    rateUs.LoadSaved();
    offers.LoadSaved();
}

void GameDataManager::StartLevel() {
    progress.StartLevel();
    GameDataHooks::ActivateTimerForSaveGamePlayProgress();
}

void GameDataManager::LevelComplete() {
    // Everything the win changes is one change of the save (the caller may widen it to the reward).
    SaveBatch batch;
    GameDataHooks::CheckLevelCompleteEvent();
    GameDataHooks::SaveCurrentGamePlayProgress(true);
    // A special skin lasts exactly one completed level.
    if (offers.currentSpecialEnemySkinIndex != -1) DeactivateSpecialEnemySkin();
    if (offers.currentSpecialRopeSkinIndex != -1) DeactivateSpecialRopeSkin();
    progress.AdvanceLevel(assets.locationsAfterEndGame);
    // The level's saves go from the log into the file once this batch is written.
    SaveManager::Checkpoint();
}

void GameDataManager::LevelFailed() {
    GameDataHooks::SaveCurrentGamePlayProgress(true);
    SaveManager::Checkpoint();
}

void GameDataManager::LevelSet(int level) {
    if (level <= 0) {
        Base::Log::Info("Pls set current location");
        return;
    }
    {
        SaveBatch batch;
        progress.SetLevel(level, assets.locationsAfterEndGame);
    }
    Engine::TweenManager::KillAll();
    LoadLocation();
    Engine::SceneManager::LoadScene(0);
}

void GameDataManager::OnLevelSetEvent(const LevelSetEvent& event) {
    LevelSet(event.Level);
}

bool GameDataManager::CheckNotificationForShop() {
    return shop.CanAffordLockedSkin(GameCurrencyManager::CurrencyAmount());
}

void GameDataManager::Reset() {
    progress = {};
    shop = SkinShop(&ChangeSkinAction, &UnlockEpicSkinAction);
    offers = {};
    prompts = {};
    rateUs = {};
    assets = {};
    ChangeSkinAction = Action::DoNothing();
    UnlockEpicSkinAction.Clear();
    GameDataHooks::Reset();
}

}  // namespace Vantle::Scripts::Game::Managers
