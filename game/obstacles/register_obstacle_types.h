#pragma once

namespace Vantle::Scripts::Game {

/// Adds the interactive and special obstacles to the content registry (called by `RegisterTypes`).
void RegisterObstacleTypes();

}  // namespace Vantle::Scripts::Game
