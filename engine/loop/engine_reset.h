#pragma once

namespace Vantle::Engine {

/// Destroys every object and forgets every engine system's state (scenes, tweens, physics, rope,
/// sequences, frame hooks, resources, the main camera, render settings, application settings, sound
/// voices), so that the next start begins as a fresh process would. The clocks and the random
/// generator are left to the caller, which knows the start time and seed it wants.
void ResetEngineState();

}  // namespace Vantle::Engine
