#pragma once
// Calls the player data makes into services that register themselves: the special analytics, the
// analytics catalogue and the level session. Each service adds its handler when it starts; until
// then the calls go to a handler that does nothing.
#include <string>

#include "base/reset_registry.h"
#include "engine/core/delegate.h"

namespace Vantle::Scripts::Game::Managers {

/// The fields of a skin unlock analytics event.
struct SkinUnlockInfo {
    /// "random_ads", "coins" ...
    std::string unlockType;
    /// "common", "rare", "epic".
    std::string rarity;
    /// "enemy_body", "special_rope" ...
    std::string skinType;
    /// "skin_" + the 1-based index.
    std::string skinName;
};

/// The outgoing calls of `GameDataManager`, one notification field per call.
struct GameDataHooks {
    /// `SpecialAnalyticsManager.CheckLevelCompleteEvent()`: raised by `LevelComplete` while
    /// `CurrentLevel` is still the level just completed.
    static inline Engine::Delegate<void()> CheckLevelCompleteEvent = Engine::Delegate<void()>::DoNothing();
    /// `SpecialAnalyticsManager.SaveCurrentGamePlayProgress(isClear)`: raised with true by
    /// `LevelComplete` and `LevelFailed` (the pending progress record is cleared).
    static inline Engine::Delegate<void(bool)> SaveCurrentGamePlayProgress =
        Engine::Delegate<void(bool)>::DoNothing();
    /// `GameManager.ActivateTimerForSaveGamePlayProgressAction`: raised by `StartLevel`.
    static inline Engine::Delegate<void()> ActivateTimerForSaveGamePlayProgress =
        Engine::Delegate<void()>::DoNothing();
    /// `Rate_usEvent(result, show reason)`: raised by `ActivateRateUs`.
    static inline Engine::Delegate<void(int, const std::string&)> RateUsEvent =
        Engine::Delegate<void(int, const std::string&)>::DoNothing();
    /// `TutorialEvent(step name)`: raised by the hazard tutorial flags.
    static inline Engine::Delegate<void(const std::string&)> TutorialEvent =
        Engine::Delegate<void(const std::string&)>::DoNothing();
    /// `Skin_unlockEvent`: raised when a special skin is won.
    static inline Engine::Delegate<void(const SkinUnlockInfo&)> SkinUnlockEvent =
        Engine::Delegate<void(const SkinUnlockInfo&)>::DoNothing();

    /// Back to the do-nothing handlers (shutdown and tests).
    static void Reset();

private:
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("GameDataHooks", &GameDataHooks::Reset);
};

}  // namespace Vantle::Scripts::Game::Managers
