#pragma once
// The player's place in the level sequence and the play counters: part of GameDataManager's state.
#include "base/date_time.h"

namespace Vantle::Scripts::Game::Managers {

/// Where the player is in the level sequence, and how often they played. GameDataManager owns the
/// one instance and keeps the save in step with it; a default-made value is a new player's.
struct PlayerProgress {
    /// The 1-based level the player is on.
    int currentLevel = 1;
    /// The 0-based location index of `currentLevel`.
    int currentLocationIndex = 0;
    /// Level starts ever.
    int totalNumberOfGames = 0;
    /// Revives used in the current level (not saved).
    int reviveCount = 0;
    /// When the current level was started (not saved).
    Base::DateTime startLevelTime{};

    /// Reads the saved values, a new player's for keys never saved. Repairs are the manager's: it
    /// knows the level limits and the locations.
    void LoadSaved();
};

}  // namespace Vantle::Scripts::Game::Managers
