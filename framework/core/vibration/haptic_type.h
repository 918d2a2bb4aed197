#pragma once
#include <string_view>

namespace Tolvar::Scripts::Systems::VibrationSystem {

/// The haptic presets the device's feedback service offers.
enum class HapticType {
    None = -1,
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

/// The preset's name ("LightImpact").
std::string_view ToString(HapticType type);

}  // namespace Tolvar::Scripts::Systems::VibrationSystem
