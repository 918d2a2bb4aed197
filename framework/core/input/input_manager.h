#pragma once
#include "base/reset_registry.h"
#include "engine/scene/component.h"

namespace Tolvar::Scripts::Systems::InputSystem {

/// The framework's input module's frame hook. The game reads taps through the engine's pointer.
class InputManagerBehaviour : public Vantle::Engine::Component {
    VANTLE_COMPONENT(InputManagerBehaviour)
};

/// The framework's input module: at launch it creates its behaviour and enables multi-touch.
class InputManager {
public:
    /// Launch method.
    static void Initialize();
    static bool MultiTouchEnabled() { return multiTouchEnabled; }
    static void Reset();

private:
    static inline bool multiTouchEnabled = false;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("InputManager", &InputManager::Reset);
};

}  // namespace Tolvar::Scripts::Systems::InputSystem
