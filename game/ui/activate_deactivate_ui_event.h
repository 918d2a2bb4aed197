#pragma once

namespace Vantle::Scripts::Game::Events {

/// Hide or show the whole interface (the developer console publishes it; the screen manager
/// flips its root).
struct ActivateDeactivateUIEvent {};

}  // namespace Vantle::Scripts::Game::Events
