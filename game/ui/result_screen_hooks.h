#pragma once
// Calls the result screens make into services that register themselves (the analytics catalogue
// sends the level finish event from here). Until one does, the calls reach a do-nothing handler.
#include "base/reset_registry.h"
#include "engine/core/delegate.h"
#include "game/ui/level_finish_info.h"

namespace Vantle::Scripts::UI {

/// The outgoing calls of the level complete and level failed screens.
struct ResultScreenHooks {
    /// A level ended, won or lost for good; raised once per result.
    static inline Engine::Delegate<void(const LevelFinishInfo&)> LevelFinish =
        Engine::Delegate<void(const LevelFinishInfo&)>::DoNothing();

    /// Back to the do-nothing handler (shutdown and tests).
    static void Reset() { LevelFinish = Engine::Delegate<void(const LevelFinishInfo&)>::DoNothing(); }
};

/// Joins the reset registry wherever these hooks are used.
[[maybe_unused]] inline const bool resultScreenHooksResetJoined =
    Base::ResetRegistry::Join("ResultScreenHooks", &ResultScreenHooks::Reset);

}  // namespace Vantle::Scripts::UI
