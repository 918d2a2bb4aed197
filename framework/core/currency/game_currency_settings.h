#pragma once
#include <string>
#include <vector>

#include "engine/reflection/asset.h"

namespace Tolvar::Scripts::Systems::GameCurrencySystem {

/// One row of the money display table: amounts from `threshold` on are shown divided by it, with
/// `suffix` ("K" from 1000).
struct CurrencyDisplayStep {
    float threshold = 1000;
    std::string suffix = "K";

    static void Describe(Vantle::Engine::TypeBuilder<CurrencyDisplayStep>& t);
};

/// Settings of the money service ("Game Currency System/Settings").
class GameCurrencySettings : public Vantle::Engine::Asset {
    VANTLE_ASSET(GameCurrencySettings)
public:
    /// Used by the framework's money display module; this game shows plain amounts.
    std::vector<CurrencyDisplayStep> displaySteps;

    static void Describe(Vantle::Engine::TypeBuilder<GameCurrencySettings>& t);
};

}  // namespace Tolvar::Scripts::Systems::GameCurrencySystem
