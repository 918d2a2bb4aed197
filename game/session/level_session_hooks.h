#pragma once
// Calls the level session makes into the special analytics and the effects. The analytics manager adds its
// handlers when it starts, the effects manager its own when it is created; until then the calls go to
// handlers that do nothing.
#include "base/reset_registry.h"
#include "engine/core/delegate.h"

namespace Vantle::Engine {
class Transform;
}

namespace Vantle::Scripts::Game::Managers {

/// The outgoing calls of `GameManager`, one notification field per call.
struct LevelSessionHooks {
    /// `SpecialAnalyticsManager.CheckCurrentGamePlayProgress()`: raised when the level session is
    /// created, so that a level left half-way in the previous run is reported.
    static inline Engine::Delegate<void()> CheckCurrentGamePlayProgress =
        Engine::Delegate<void()>::DoNothing();
    /// `SpecialAnalyticsManager.CheckPlayTimeEvent()`: raised once per second of play time.
    static inline Engine::Delegate<void()> CheckPlayTimeEvent = Engine::Delegate<void()>::DoNothing();
    /// `SpecialAnalyticsManager.SaveCurrentGamePlayProgress(isClear)`: raised by the progress timer,
    /// with true once the level has ended (the record is cleared).
    static inline Engine::Delegate<void(bool)> SaveCurrentGamePlayProgress =
        Engine::Delegate<void(bool)>::DoNothing();
    /// `VfxManager.Firework(finishPlatform)`: raised when a boss dies. The effects manager of the
    /// level scene points it at its show when it is created.
    static inline Engine::Delegate<void(Engine::Transform&)> Firework =
        Engine::Delegate<void(Engine::Transform&)>::DoNothing();

    /// Back to the do-nothing handlers (shutdown and tests).
    static void Reset() {
        CheckCurrentGamePlayProgress = Engine::Delegate<void()>::DoNothing();
        CheckPlayTimeEvent = Engine::Delegate<void()>::DoNothing();
        SaveCurrentGamePlayProgress = Engine::Delegate<void(bool)>::DoNothing();
        Firework = Engine::Delegate<void(Engine::Transform&)>::DoNothing();
    }
};

/// Joins the reset registry wherever these hooks are used.
[[maybe_unused]] inline const bool levelSessionHooksResetJoined =
    Base::ResetRegistry::Join("LevelSessionHooks", &LevelSessionHooks::Reset);

}  // namespace Vantle::Scripts::Game::Managers
