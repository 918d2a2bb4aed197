#include "game/bootstrap/register_types.h"

#include "engine/resources/engine_types.h"
#include "framework/core/bootstrap/register_framework_types.h"
#include "game/session/register_session_types.h"

namespace Vantle::Scripts::Game {

void RegisterTypes() {
    Engine::RegisterEngineTypes();
    Tolvar::Scripts::RegisterFrameworkTypes();
    // The game's own components and data assets are added here as they arrive.
    RegisterSessionTypes();
}

}  // namespace Vantle::Scripts::Game
