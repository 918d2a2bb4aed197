#pragma once
// The player data of the rate-us popup, one focused part of the player data behind
// `GameDataManager` (which keeps the names callers use and forwards to it).
#include "base/date_time.h"

namespace Vantle::Scripts::Game::Managers {

class RateUsProgress {
public:
    /// Reads the saved answers (missing keys: never asked).
    static void Load();
    /// The popup was answered with `starsCount` stars (0: closed without rating): a rating ends the
    /// offers for good, a close offers it again a day later. Saves what changed.
    static void Activate(int starsCount);

    /// When the popup was last closed without a rating.
    static Engine::DateTime LastTimeFiveStarsDate();
    /// The popup may still be offered.
    static bool CanShow();
    /// The popup was answered at least once.
    static bool Showed();

    /// Forgets everything (a restart, tests); part of `GameDataManager::Reset`.
    static void Reset();
};

}  // namespace Vantle::Scripts::Game::Managers
