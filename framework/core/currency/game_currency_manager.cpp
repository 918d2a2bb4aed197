#include "framework/core/currency/game_currency_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/log.h"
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
    currencyAmount =
        CheckedAmount(SaveManager::Load<float>(SaveSystem::TolvarSaveKeys::CurrencyAmount, 0.0f));
    OfflineSystem::OfflineManager::OnGoToOffline += &GameCurrencyManager::SaveCurrencyAmount;
}

float GameCurrencyManager::CheckedAmount(float saved) {
    // NaN compares false both ways, so it is caught by the first test.
    const float repaired = !(saved >= 0.0f) ? 0.0f : std::min(saved, MaxCurrencyAmount);
    if (repaired != saved || std::isnan(saved))
        Vantle::Base::Log::Error(
            fmt::format("Save file {}: \"{}\" holds {}, which is not an amount of money "
                        "(0 to {}); using {} instead",
                        SaveManager::FileName(), SaveSystem::TolvarSaveKeys::CurrencyAmount, saved,
                        MaxCurrencyAmount, repaired));
    return repaired;
}

void GameCurrencyManager::SetCurrencyAmount(float value) {
    value = std::max(value, 0.0f);
    float delta = value - currencyAmount;
    if (delta > 0) delta *= currencyMultiplier;
    // A NaN change (a broken multiplier) changes nothing; the amount stops at the top.
    if (std::isnan(delta)) delta = 0;
    if (delta > MaxCurrencyAmount - currencyAmount) {
        // Past 2^24 a float amount loses its last digits: the money stops there, and says so.
        Vantle::Base::Log::Warning(
            fmt::format("GameCurrencyManager: money stops at {}; a gain of {} was cut to {}",
                        MaxCurrencyAmount, delta, MaxCurrencyAmount - currencyAmount));
        delta = MaxCurrencyAmount - currencyAmount;
    }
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

}  // namespace Tolvar::Scripts::Systems::GameCurrencySystem
