#pragma once
// The device's haptic feedback. On this machine it records what was played (tests and the trace read
// it) and forwards to SDL's haptics where a device exists.
#include <functional>
#include <string>
#include <vector>

#include "base/reset_registry.h"

namespace Vantle::Platform {

class Haptics {
public:
    /// Plays a named preset ("LightImpact", "Success" ...).
    static void Play(const std::string& preset);
    /// The presets played since the last reset, oldest first.
    static const std::vector<std::string>& Played();
    /// Called for every preset played (the trace listens).
    static inline std::function<void(const std::string&)> onPlay;
    static void Reset();

private:
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined = Vantle::Base::ResetRegistry::Join("Haptics", &Haptics::Reset);
};

}  // namespace Vantle::Platform
