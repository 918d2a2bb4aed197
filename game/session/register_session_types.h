#pragma once

namespace Vantle::Scripts::Game {

/// Registers the game session's data assets and components with the content type registry.
void RegisterSessionTypes();

}  // namespace Vantle::Scripts::Game
