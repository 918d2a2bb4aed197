#pragma once

namespace Vantle::Scripts::UI {

/// The ways a screen leaves its level: every level is played in a freshly loaded game scene.
struct SceneReload {
    /// Build index of the game scene.
    static constexpr int GameSceneIndex = 0;

    /// Stops every tween without completing it, loads the location of the current level and
    /// reloads the game scene (Next, and Restart after a loss).
    static void ReloadLevel();
    /// Stops every tween and reloads the game scene, keeping the location template as it is.
    static void ReloadGameScene();
    /// The leave button of a result screen (Next, Restart): the button's feedback, then, the first
    /// time only (`leaving` remembers it), touches off and `ReloadLevel` after the interstitial of
    /// `interstitialPlacement`, or at once when the player has just watched a video.
    static void LeaveResultScreen(bool& leaving, bool videoJustWatched, const char* interstitialPlacement);
};

}  // namespace Vantle::Scripts::UI
