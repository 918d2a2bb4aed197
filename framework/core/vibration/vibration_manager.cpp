/*
 * Plays haptic presets by name, gated by one static switch. Initialize reads the switch from the
 * save, Vibrate consults it on each call, and SetCanVibrate changes it, notifies and saves. Reset
 * restores the in-memory defaults and leaves the save alone.
 */
#include "framework/core/vibration/vibration_manager.h"

#include <string>

#include "framework/core/save/save_manager.h"
#include "framework/core/save/tolvar_save_keys.h"
#include "platform/haptics/haptics.h"

namespace Tolvar::Scripts::Systems::VibrationSystem {

using SaveSystem::SaveManager;

std::string_view ToString(HapticType type) {
    switch (type) {
        case HapticType::None:
            return "None";
        case HapticType::Selection:
            return "Selection";
        case HapticType::Success:
            return "Success";
        case HapticType::Warning:
            return "Warning";
        case HapticType::Failure:
            return "Failure";
        case HapticType::LightImpact:
            return "LightImpact";
        case HapticType::MediumImpact:
            return "MediumImpact";
        case HapticType::HeavyImpact:
            return "HeavyImpact";
        case HapticType::RigidImpact:
            return "RigidImpact";
        case HapticType::SoftImpact:
            return "SoftImpact";
    }
    // Reached by a value outside the enum, such as a cast integer; Vibrate would then pass "None"
    // on to the device.
    return "None";
}

void VibrationManager::Initialize() {
    canVibrate = SaveManager::Load<bool>(SaveSystem::TolvarSaveKeys::IsVibrationOn, true);
}

void VibrationManager::Vibrate(HapticType type) {
    if (!canVibrate || type == HapticType::None) return;
    Vantle::Platform::Haptics::Play(std::string(ToString(type)));
}

void VibrationManager::SetCanVibrate(bool value) {
    canVibrate = value;
    // The switch is already changed here, so a handler that reads CanVibrate gets the new value;
    // the save has not been written yet.
    OnVibrationStateChange();
    SaveManager::Save<bool>(SaveSystem::TolvarSaveKeys::IsVibrationOn, value);
}

void VibrationManager::Reset() {
    canVibrate = true;
    OnVibrationStateChange = VibrationStateChangeDelegate::DoNothing();
}

}  // namespace Tolvar::Scripts::Systems::VibrationSystem
