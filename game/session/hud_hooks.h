#pragma once
// The notification fields of the in-level HUD, apart from the HUD itself, so that the player
// movement and the boss can raise them without knowing the interface.
#include "base/reset_registry.h"
#include "engine/core/delegate.h"

namespace Vantle::Scripts::UI {

/// The incoming calls of `HudScreen`, one notification field per call (read as
/// `HudScreen::ActivateHpPanelAction` too). The live HUD points them at itself while it exists.
struct HudHooks {
    /// Called by the player movement when a boss becomes active; points at the live HUD.
    static inline Engine::Delegate<void(bool)> ActivateHpPanelAction =
        Engine::Delegate<void(bool)>::DoNothing();
    /// Called by the boss with its remaining health share; points at the live HUD.
    static inline Engine::Delegate<void(float)> UpdateHpPanelAction =
        Engine::Delegate<void(float)>::DoNothing();

    /// Back to the do-nothing hooks (shutdown and tests).
    static void Reset() {
        ActivateHpPanelAction = Engine::Delegate<void(bool)>::DoNothing();
        UpdateHpPanelAction = Engine::Delegate<void(float)>::DoNothing();
    }
};

/// Joins the reset registry wherever these hooks are used.
[[maybe_unused]] inline const bool hudHooksResetJoined =
    Base::ResetRegistry::Join("HudScreen", &HudHooks::Reset);

}  // namespace Vantle::Scripts::UI
