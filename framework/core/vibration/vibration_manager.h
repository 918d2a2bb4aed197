#pragma once
#include "base/reset_registry.h"
#include "engine/core/delegate.h"
#include "framework/core/vibration/haptic_type.h"

namespace Tolvar::Scripts::Systems::VibrationSystem {

using VibrationStateChangeDelegate = Vantle::Engine::Delegate<void()>;

/// Plays haptic feedback and holds the player's vibration switch (saved under "TV_V").
class VibrationManager {
public:
    /// Launch method: loads the switch (default on).
    static void Initialize();
    /// Plays `type` on the device when vibration is on; `None` plays nothing.
    static void Vibrate(HapticType type);
    static bool CanVibrate() { return canVibrate; }
    /// The menu's toggle: stores, notifies, saves.
    static void SetCanVibrate(bool value);

    /// Raised after each change of the switch. Starts with a handler that does nothing.
    static inline VibrationStateChangeDelegate OnVibrationStateChange =
        VibrationStateChangeDelegate::DoNothing();

    static void Reset();

private:
    static inline bool canVibrate = true;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("VibrationManager", &VibrationManager::Reset);
};

}  // namespace Tolvar::Scripts::Systems::VibrationSystem
