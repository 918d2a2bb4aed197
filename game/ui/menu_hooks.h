#pragma once
// Calls the main menu makes into services that register themselves (the analytics catalogue sends
// the level start event from here). Until one does, the calls reach a do-nothing handler.
#include <string>

#include "base/reset_registry.h"
#include "engine/core/delegate.h"

namespace Vantle::Scripts::UI {

/// What the menu reports when the player starts a level, as the level start analytics event
/// carries it.
struct LevelStartInfo {
    int levelNumber = 0;
    /// "level_" and the 1-based location number.
    std::string levelName;
    /// Level starts ever, this one counted.
    int levelCount = 0;
    int levelLoop = 0;
    /// "boss" or "normal".
    std::string levelType;
};

/// The outgoing calls of the main menu.
struct MenuHooks {
    /// A level starts from the menu.
    static inline Engine::Delegate<void(const LevelStartInfo&)> LevelStart =
        Engine::Delegate<void(const LevelStartInfo&)>::DoNothing();
    /// Back to the do-nothing handler (shutdown and tests).
    static void Reset() { LevelStart = Engine::Delegate<void(const LevelStartInfo&)>::DoNothing(); }
};

/// Joins the reset registry wherever these hooks are used.
[[maybe_unused]] inline const bool menuHooksResetJoined =
    Base::ResetRegistry::Join("MenuHooks", &MenuHooks::Reset);

}  // namespace Vantle::Scripts::UI
