#pragma once
// What the player was already sold or shown once: the no-ads purchase and the tutorials. Part of
// GameDataManager's state (the rate-us answers are `RateUsProgress`, another part).

namespace Vantle::Scripts::Game::Managers {

/// The one-time prompts and purchases. GameDataManager owns the one instance; every field is saved.
struct PlayerPrompts {
    /// The no-ads purchase is owned.
    bool isNoAdsActivated = false;
    /// The gas-bottle tutorial was shown.
    bool propaneTutorialActivated = false;
    /// The box tutorial was shown.
    bool boxTutorialActivated = false;

    /// Reads the saved values, a new player's for keys never saved.
    void LoadSaved();
};

}  // namespace Vantle::Scripts::Game::Managers
