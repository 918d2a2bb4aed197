#pragma once
#include <string>

#include "engine/reflection/asset.h"

namespace Tolvar::Scripts::Systems::AnalyticsSystem {

/// Settings of the analytics dispatch ("Analytics System/Settings").
class AnalyticsSettings : public Vantle::Engine::Asset {
    VANTLE_ASSET(AnalyticsSettings)
public:
    /// Every event sent is written to the log.
    bool debugMode = false;
    /// The attribution service's developer key. Never logged.
    std::string appsFlyerDevKey;

    static void Describe(Vantle::Engine::TypeBuilder<AnalyticsSettings>& t);
};

}  // namespace Tolvar::Scripts::Systems::AnalyticsSystem
