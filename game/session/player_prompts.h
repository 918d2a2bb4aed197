#pragma once
// What the player was already sold or shown once: the no-ads purchase and the tutorials. Part of
// GameDataManager's state (the rate-us answers are `RateUsProgress`, another part).

namespace Vantle::Scripts::Game::Managers {

/// The one-time prompts and purchases; every flag is saved when it is set. GameDataManager owns the
/// instance the game plays.
struct PlayerPrompts {
    /// The no-ads purchase is owned.
    bool isNoAdsActivated = false;
    /// The gas-bottle tutorial was shown.
    bool propaneTutorialActivated = false;
    /// The box tutorial was shown.
    bool boxTutorialActivated = false;

    /// Reads the saved values, a new player's for keys never saved.
    void LoadSaved();
    /// The no-ads product is owned.
    void ActivateNoAds();
    /// The gas-bottle tutorial was shown: saved and reported ("propane_tutorial").
    void ActivatePropaneTutorial();
    /// The box tutorial was shown: saved and reported ("box_tutorial").
    void ActivateBoxTutorial();
};

}  // namespace Vantle::Scripts::Game::Managers
