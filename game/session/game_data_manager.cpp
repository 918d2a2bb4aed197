#include "game/session/game_data_manager.h"

#include <algorithm>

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
#include "game/session/level_locations.h"
#include "game/session/saturating_counter.h"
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
    SetUpSpecialSkinsOnFirstRun();
    LoadGameData();
    BuildSkinInventory();
    CheckSavedIndices();
    CheckSpecialSkinTargets();
    // The no-ads product asset ("Purchase System/Product No Ads") is loaded here once the purchase
    // service's product type exists; until then the main menu has no product to offer.
    LoadLocation();
}

void GameDataManager::StartLevel() {
    progress.reviveCount = 0;
    progress.totalNumberOfGames = SaturatingIncrement(progress.totalNumberOfGames);
    SaveManager::Save<int>(SaveKeys::TotalNumberOfGames, progress.totalNumberOfGames);
    progress.startLevelTime = Engine::Time::Now();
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
    progress.currentLevel = SaturatingIncrement(progress.currentLevel, MaxLevel);
    SaveManager::Save<int>(SaveKeys::CurrentLevel, progress.currentLevel);
    UpdateLocationIndex();
}

void GameDataManager::LevelFailed() {
    GameDataHooks::SaveCurrentGamePlayProgress(true);
}

void GameDataManager::Revive() {
    progress.reviveCount = SaturatingIncrement(progress.reviveCount);
}

int GameDataManager::GetLevelLoop() {
    return LevelLoopForLevel(progress.currentLevel, static_cast<int>(assets.locationsAfterEndGame.size()),
                             TotalLocationsCount);
}

void GameDataManager::LevelSet(int level) {
    if (level <= 0) {
        Engine::Log::Info("Pls set current location");
        return;
    }
    progress.currentLevel = std::min(level, MaxLevel);
    {
        SaveBatch batch;
        SaveManager::Save<int>(SaveKeys::CurrentLevel, progress.currentLevel);
        UpdateLocationIndex();
    }
    Engine::TweenManager::KillAll();
    LoadLocation();
    Engine::SceneManager::LoadScene(0);
}

void GameDataManager::OnLevelSetEvent(const LevelSetEvent& event) {
    LevelSet(event.Level);
}

void GameDataManager::UpdateLocationIndex() {
    progress.currentLocationIndex =
        LocationIndexForLevel(progress.currentLevel, assets.locationsAfterEndGame, TotalLocationsCount);
    SaveManager::Save<int>(SaveKeys::CurrentLocationIndex, progress.currentLocationIndex);
}

void GameDataManager::OpenShop() {
    shop.openShopCounter = SaturatingIncrement(shop.openShopCounter);
    SaveManager::Save<int>(SaveKeys::OpenShopCounter, shop.openShopCounter);
}

void GameDataManager::ResetOpenShopCounter() {
    shop.openShopCounter = 0;
    SaveManager::Save<int>(SaveKeys::OpenShopCounter, shop.openShopCounter);
}

bool GameDataManager::CheckNotificationForShop() {
    const float money = GameCurrencyManager::CurrencyAmount();
    return (!shop.lockedCommonSkins.empty() && money >= static_cast<float>(GetPriceForCommonSkin())) ||
           (!shop.lockedRareSkins.empty() && money >= static_cast<float>(GetPriceForRareSkin()));
}

void GameDataManager::ActivateNoAds() {
    prompts.isNoAdsActivated = true;
    SaveManager::Save<bool>(SaveKeys::IsNoAdsActivated, true);
}

void GameDataManager::ActivatePropaneTutorial() {
    prompts.propaneTutorialActivated = true;
    SaveManager::Save<bool>(SaveKeys::PropaneTutorialActivated, true);
    GameDataHooks::TutorialEvent("propane_tutorial");
}

void GameDataManager::ActivateBoxTutorial() {
    prompts.boxTutorialActivated = true;
    SaveManager::Save<bool>(SaveKeys::BoxTutorialActivated, true);
    GameDataHooks::TutorialEvent("box_tutorial");
}

void GameDataManager::Reset() {
    progress = {};
    shop = {};
    offers = {};
    prompts = {};
    rateUs = {};
    assets = {};
    ChangeSkinAction = Action::DoNothing();
    UnlockEpicSkinAction.Clear();
    GameDataHooks::Reset();
}

}  // namespace Vantle::Scripts::Game::Managers
