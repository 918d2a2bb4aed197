#pragma once
#include "base/reset_registry.h"
#include "engine/core/delegate.h"
#include "engine/scene/ref.h"
#include "framework/core/offline/offline_manager_behaviour.h"
#include "framework/core/offline/offline_settings.h"

namespace Tolvar::Scripts::Systems::OfflineSystem {

using OfflineDelegate = Vantle::Engine::Delegate<void()>;

/// Tells the other services when the application goes to the background and comes back, and how
/// long it was away. Times are local seconds since the year 1 (date-time ticks / 10,000,000).
class OfflineManager {
public:
    /// Launch method: loads the settings, creates the behaviour, checks the time away once.
    static void Initialize();
    /// Going to the background: saves "TV_LTO" (and "TV_LTOE" unless the threshold passed), then
    /// raises `OnGoToOffline`.
    static void ProcessGoToOfflineAction();
    /// Coming back: measures the time away and raises `OnReturnToOnline` (and
    /// `OnOfflineThresholdPassed` when it was long enough).
    static void CheckOfflineThreshold();

    static bool IsOfflineThresholdPassed() { return isOfflineThresholdPassed; }
    static float OfflineTime() { return offlineTime; }
    static float OfflineTimeRate() { return offlineTimeRate; }
    static double LastTimeOnline() { return lastTimeOnline; }
    static double LastTimeOnlineEarnings() { return lastTimeOnlineEarnings; }

    static inline OfflineDelegate OnGoToOffline = OfflineDelegate::DoNothing();
    static inline OfflineDelegate OnReturnToOnline = OfflineDelegate::DoNothing();
    static inline OfflineDelegate OnOfflineThresholdPassed = OfflineDelegate::DoNothing();

    static void Reset();

private:
    static double NowSeconds();

    static inline const OfflineSettings* settings = nullptr;
    static inline Vantle::Engine::Ref<OfflineManagerBehaviour> behaviour;
    static inline double lastTimeOnline = 0;
    static inline double lastTimeOnlineEarnings = 0;
    static inline bool isOfflineThresholdPassed = false;
    static inline float offlineTime = 0;
    static inline float offlineTimeRate = 0;
    // Joined here rather than in the source file: code that only includes this header (a handler
    // added to a public delegate) changes the state, and a binary may then link none of the source.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("OfflineManager", &OfflineManager::Reset);
};

}  // namespace Tolvar::Scripts::Systems::OfflineSystem
