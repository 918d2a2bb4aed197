#pragma once
// The player's answers to the rate-us popup: part of GameDataManager's state.
#include "base/date_time.h"

namespace Vantle::Scripts::Game::Managers {

/// What the player answered to the rate-us popup. GameDataManager owns the one instance; every field
/// is saved.
struct RateUsProgress {
    /// When the popup was last closed without a rating.
    Base::DateTime lastTimeFiveStarsDate = Base::DateTime::MinValue();
    /// The popup may still be offered.
    bool canShow = true;
    /// The popup was answered at least once.
    bool showed = false;

    /// Reads the saved values, a new player's for keys never saved.
    void LoadSaved();
    /// The popup was answered with `starsCount` stars (0: closed without rating): a rating ends the
    /// offers for good, a close offers it again a day later. Saves what changed.
    void Activate(int starsCount);
};

}  // namespace Vantle::Scripts::Game::Managers
