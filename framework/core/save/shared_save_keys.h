#pragma once
// Keys of the game's data that the framework's services read as well: the advertising reads whether
// the no-ads purchase is owned and when the game was first launched. Like every game key, each
// equals its constant's name; the game's own list (game/session/save_keys.h) names them from here.
#include <string_view>

namespace Tolvar::Scripts::Systems::SaveSystem {

/// Game keys shared with the framework's services.
struct SharedSaveKeys {
    /// bool, default false: the no-ads purchase is owned.
    static constexpr std::string_view IsNoAdsActivated = "IsNoAdsActivated";
    /// DateTime, default the current time: the first launch.
    static constexpr std::string_view FirstTimeLaunchGame = "FirstTimeLaunchGame";
};

}  // namespace Tolvar::Scripts::Systems::SaveSystem
