#include "framework/core/currency/game_currency_manager.h"

#include <algorithm>

#include "engine/core/reset_registry.h"
#include "framework/core/bootstrap/require_asset.h"
#include "framework/core/bootstrap/tolvar_resources_paths.h"
#include "framework/core/offline/offline_manager.h"
#include "framework/core/save/save_manager.h"
#include "framework/core/save/tolvar_save_keys.h"

namespace Tolvar::Scripts::Systems::GameCurrencySystem {

using SaveSystem::SaveManager;

void GameCurrencyManager::Initialize() {
    settings = &RequireAsset<GameCurrencySettings>(TolvarResourcesPaths::GameCurrencySettings);
    currencyMultiplier = 1;
    currencyAmount = SaveManager::Load<float>(SaveSystem::TolvarSaveKeys::CurrencyAmount, 0.0f);
    OfflineSystem::OfflineManager::OnGoToOffline += &GameCurrencyManager::SaveCurrencyAmount;
}

void GameCurrencyManager::SetCurrencyAmount(float value) {
    value = std::max(value, 0.0f);
    float delta = value - currencyAmount;
    if (delta > 0) delta *= currencyMultiplier;
    currencyAmount += delta;
    // Saved at each change as well as on the way to the background: a crash must not lose money.
    SaveCurrencyAmount();
    OnGameCurrencyChange(currencyAmount, delta);
}

void GameCurrencyManager::SaveCurrencyAmount() {
    SaveManager::Save<float>(SaveSystem::TolvarSaveKeys::CurrencyAmount, currencyAmount);
}

void GameCurrencyManager::Reset() {
    settings = nullptr;
    currencyAmount = 0;
    currencyMultiplier = 1;
    OnGameCurrencyChange = GameCurrencyChangeDelegate::DoNothing();
}

namespace {
[[maybe_unused]] const bool resetJoined =
    Vantle::Engine::ResetRegistry::Join("GameCurrencyManager", &GameCurrencyManager::Reset);
}  // namespace

}  // namespace Tolvar::Scripts::Systems::GameCurrencySystem
