/*
 * Initialize creates the behaviour and then raises the multi-touch flag, which Reset lowers again
 * without touching the behaviour.
 */
#include "framework/core/input/input_manager.h"

#include "framework/core/bootstrap/tolvar_core.h"

namespace Tolvar::Scripts::Systems::InputSystem {

void InputManager::Initialize() {
    TolvarCore::InitializeManagerBehaviour<InputManagerBehaviour>();
    multiTouchEnabled = true;
}

void InputManager::Reset() {
    multiTouchEnabled = false;
}

}  // namespace Tolvar::Scripts::Systems::InputSystem
