#pragma once

namespace Vantle::Scripts::Game {

/// Registers every component and asset type that content may name: the engine's, the framework's
/// and the game's. Call once before loading content; later calls do nothing.
void RegisterTypes();

}  // namespace Vantle::Scripts::Game
