#pragma once
#include "base/reset_registry.h"

namespace Tolvar::Scripts::Systems::ScoreSystem {

/// The framework's score module: a score and a high score, loaded at launch. This game keeps no
/// score; the module is there for games that do.
class ScoreManager {
public:
    /// Launch method: loads "TV_S" and "TV_H".
    static void Initialize();
    static int Score() { return score; }
    static int Highscore() { return highscore; }
    /// Sets the score, raising the high score when passed; both are saved.
    static void SetScore(int value);
    static void Reset();

private:
    static inline int score = 0;
    static inline int highscore = 0;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("ScoreManager", &ScoreManager::Reset);
};

}  // namespace Tolvar::Scripts::Systems::ScoreSystem
