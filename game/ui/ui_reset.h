#pragma once

namespace Vantle::Scripts::UI {

/// Forgets what the screens keep in statics: the touch blocker, the HUD hooks, the coin flight's
/// settings, the loading screen's flag and the result hooks (process shutdown and tests).
void ResetUI();

}  // namespace Vantle::Scripts::UI
