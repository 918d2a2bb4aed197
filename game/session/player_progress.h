#pragma once
// The player's place in the level sequence and the play counters: part of GameDataManager's state.
#include <vector>

#include "base/date_time.h"

namespace Vantle::Scripts::Game::Managers {

/// Where the player is in the level sequence, and how often they played. Every change is saved at
/// once; a default-made value is a new player's. GameDataManager owns the instance the game plays.
class PlayerProgress {
public:
    /// The highest level the player can reach: years of play, and far enough from the int limit that
    /// nothing computed from a level overflows. A saved level beyond it is repaired to it.
    static constexpr int MaxLevel = 1'000'000;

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

    /// Reads the saved values, a new player's for keys never saved; a level outside 1 to `MaxLevel`
    /// or a negative count is logged with the save file and key and repaired in memory.
    void LoadSaved();
    /// The location must follow the level: a saved index that does not (an older save, a crash
    /// between two saves) is logged and replaced by the level's own. `after` is the after-game list.
    void CheckLocationIndex(const std::vector<int>& after);
    /// A level starts: no revive used yet, one more game (saved), the start time is now.
    void StartLevel();
    /// A revive was granted.
    void Revive();
    /// The level was won: the next level and its location, both saved.
    void AdvanceLevel(const std::vector<int>& after);
    /// Jumps to `level` (at most `MaxLevel`) and its location, both saved.
    void SetLevel(int level, const std::vector<int>& after);
    /// Which pass through the level sequence the current level belongs to.
    int LevelLoop(const std::vector<int>& after) const;

private:
    void UpdateLocationIndex(const std::vector<int>& after);
};

}  // namespace Vantle::Scripts::Game::Managers
