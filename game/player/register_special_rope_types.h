#pragma once

namespace Vantle::Scripts::Game {

/// Adds the special ropes and their ends to the content registry (called by `RegisterTypes`).
void RegisterSpecialRopeTypes();

}  // namespace Vantle::Scripts::Game
