#include "framework/core/input/input_manager.h"

#include "base/reset_registry.h"
#include "framework/core/bootstrap/tolvar_core.h"

namespace Tolvar::Scripts::Systems::InputSystem {

void InputManager::Initialize() {
    TolvarCore::InitializeManagerBehaviour<InputManagerBehaviour>();
    multiTouchEnabled = true;
}

void InputManager::Reset() {
    multiTouchEnabled = false;
}

namespace {
[[maybe_unused]] const bool resetJoined =
    Vantle::Engine::ResetRegistry::Join("InputManager", &InputManager::Reset);
}  // namespace

}  // namespace Tolvar::Scripts::Systems::InputSystem
