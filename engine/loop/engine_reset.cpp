/*
 * Resets the engine's systems by one direct call each, on the calling thread and in a fixed order.
 * A system is covered only through its own call in this list.
 */
#include "engine/loop/engine_reset.h"

#include "engine/audio/audio_output.h"
#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/input/pointer.h"
#include "engine/loop/game_loop.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_settings.h"
#include "engine/render/ui_draw_list.h"
#include "engine/resources/resources.h"
#include "engine/rope/rope_world.h"
#include "engine/scene/scene.h"
#include "engine/sequence/sequence.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button_actions.h"
#include "engine/ui/canvas_input.h"
#include "engine/ui/fonts.h"

namespace Vantle::Engine {

void ResetEngineState() {
    // Tweens go before the objects they move; the objects (with their OnDestroy) before the worlds
    // their components live in.
    TweenManager::Reset();
    SceneManager::Reset();
    // Rope goes before physics, the same order in which a world tears down these two parts.
    RopeWorld::Reset();
    PhysicsWorld::Reset();
    Physics::ResetSettings();
    Camera::ResetStatics();
    RenderSettings::Reset();
    Resources::Reset();
    Sequences::Reset();
    // Hooks are dropped along with the rest, so whoever needs one in the next run has to add it
    // again.
    GameLoop::ClearHooks();
    Application::Reset();
    AudioOutput::Reset();
    Pointer::Reset();
    UiDrawList::Reset();
    CanvasInput::Reset();
    ButtonActions::Reset();
    Fonts::Reset();
}

}  // namespace Vantle::Engine
