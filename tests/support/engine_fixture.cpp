#include "tests/support/engine_fixture.h"

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_settings.h"
#include "engine/resources/resources.h"
#include "engine/rope/rope_world.h"
#include "engine/scene/scene.h"
#include "engine/sequence/sequence.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"

namespace Vantle::Testing {

void ResetEngine() {
    Engine::TweenManager::Reset();
    Engine::SceneManager::Reset();
    Engine::RopeWorld::Reset();
    Engine::PhysicsWorld::Reset();
    Engine::Physics::ResetSettings();
    Engine::Camera::ResetStatics();
    Engine::RenderSettings::Reset();
    Engine::Resources::Reset();
    Engine::Sequences::Reset();
    Engine::GameLoop::ClearHooks();
    Engine::Time::Loop::Reset(Engine::DateTime::FromCivil(2026, 1, 1, 12, 0, 0));
    Engine::Random::InitState(1);
    Engine::Application::Reset();
}

EngineTest::EngineTest() { ResetEngine(); }
EngineTest::~EngineTest() { ResetEngine(); }

}  // namespace Vantle::Testing
