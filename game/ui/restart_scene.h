#pragma once
#include "engine/scene/component.h"

namespace Vantle::Engine {
template <typename T>
class TypeBuilder;
}

namespace Vantle::Scripts::UI {

/// A button's way to start the scene over: reloads the game scene with the location as it is.
/// Registered as the "Restart" button action so that a scene can bind it; the game scene of this
/// game binds no button to it (restarting a level goes through the level failed screen).
class RestartScene final : public Engine::Component {
    VANTLE_COMPONENT(RestartScene)
public:
    /// Stops every tween and reloads the game scene.
    void Restart();

    static void Describe(Engine::TypeBuilder<RestartScene>& t);
};

}  // namespace Vantle::Scripts::UI
