#pragma once
#include "engine/reflection/asset.h"

namespace Tolvar::Scripts::Systems::OfflineSystem {

/// Settings of the background tracking ("Offline System/Settings").
class OfflineSettings : public Vantle::Engine::Asset {
    VANTLE_ASSET(OfflineSettings)
public:
    /// Seconds away from the game from which a return counts as coming back from offline.
    int minDeltaSeconds = 0;
    /// Seconds of offline time at which the offline rate reaches 1.
    int maxDeltaSeconds = 0;

    static void Describe(Vantle::Engine::TypeBuilder<OfflineSettings>& t);
};

}  // namespace Tolvar::Scripts::Systems::OfflineSystem
