#pragma once
#include "base/reset_registry.h"
#include "engine/core/delegate.h"
#include "framework/core/currency/game_currency_settings.h"

namespace Tolvar::Scripts::Systems::GameCurrencySystem {

/// (amount after the change, the change itself)
using GameCurrencyChangeDelegate = Vantle::Engine::Delegate<void(float, float)>;

/// Holds the player's money. Every change is saved under "TV_CA" at once (and again when the
/// application goes to the background), so that a crash loses no money.
class GameCurrencyManager {
public:
    /// The most money the player can hold: 2^24, the largest amount a float still counts in whole
    /// units. Gains stop there; a saved amount beyond it, negative or not a number is repaired at load.
    static constexpr float MaxCurrencyAmount = 16'777'216.0f;

    /// Launch method: loads the settings and the saved amount, saves it on each background transition.
    static void Initialize();

    static float CurrencyAmount() { return currencyAmount; }
    /// Sets the money: never below 0 nor above `MaxCurrencyAmount`; a gain is multiplied by
    /// `CurrencyMultiplier`, a loss is not. Raises `OnGameCurrencyChange(amount, delta)` and saves the new
    /// amount.
    static void SetCurrencyAmount(float value);
    /// Writes the amount to the save file.
    static void SaveCurrencyAmount();

    static float CurrencyMultiplier() { return currencyMultiplier; }
    static const GameCurrencySettings* Settings() { return settings; }

    /// Raised after each change of the amount. Starts with a handler that does nothing.
    static inline GameCurrencyChangeDelegate OnGameCurrencyChange = GameCurrencyChangeDelegate::DoNothing();

    static void Reset();

private:
    /// The saved amount, repaired (and logged) when it is negative, not a number or above the top.
    static float CheckedAmount(float saved);
    static inline const GameCurrencySettings* settings = nullptr;
    static inline float currencyAmount = 0;
    static inline float currencyMultiplier = 1;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("GameCurrencyManager", &GameCurrencyManager::Reset);
};

}  // namespace Tolvar::Scripts::Systems::GameCurrencySystem
