#pragma once

namespace Vantle::Engine {

/// Registers the engine's own component and asset types with `TypeRegistry`, so that content can
/// name them. Called once at start-up (and by tests) before any content is loaded; calling it again
/// does nothing. Each engine module adds its types here, next to the others.
void RegisterEngineTypes();

}  // namespace Vantle::Engine
