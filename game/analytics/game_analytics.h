#pragma once

namespace Vantle::Scripts::Game::Analytics {

/// Sends the catalogue's events for what the player data, the menu and the result screens report:
/// level starts and finishes, rate-us answers, tutorials and special skins won.
class GameAnalytics {
public:
    /// Adds the handlers (once per launch, by the special analytics' launch method).
    static void Connect();
};

}  // namespace Vantle::Scripts::Game::Analytics
