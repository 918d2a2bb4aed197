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

}  // namespace Vantle::Scripts::Game
