#pragma once
// Event records that the developer console publishes on the bus and the player data listens to.

namespace Vantle::Scripts::Game {

/// Jump to a level (the console's level variable); `GameDataManager::LevelSet` listens.
struct LevelSetEvent {
    /// The 1-based level to play; 0 or less only logs.
    int Level = 0;
};

/// Unlock every hand skin (console action); `GameDataManager::UnlockAllSkins` listens.
struct UnlockAllSkinsEvent {};

/// Switch the rope launcher's rope (the console's special-rope variable).
struct SpecialRopeSetEvent {
    /// The special rope's number as the console gives it.
    int Rope = 0;
};

}  // namespace Vantle::Scripts::Game
