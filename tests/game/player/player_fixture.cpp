/*
 * Builds the small scenes in which the player and rope tests run: boxes, attachable targets and
 * copies of one rope template held by the fixture. The constructor and the destructor both reset
 * the game data, so the level progress one test sets up does not reach the next.
 */
#include "tests/game/player/player_fixture.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "game/player/default_rope_template.h"
#include "game/session/game_data_manager.h"

namespace Vantle::Testing {

using Scripts::Game::Controllers::Player::DefaultRopeTemplate;
using Scripts::Game::Managers::GameDataManager;

PlayerTest::PlayerTest() : ropeTemplate(DefaultRopeTemplate::Create()) {
    GameDataManager::Reset();
}

PlayerTest::~PlayerTest() {
    GameDataManager::Reset();
}

void PlayerTest::SetLevel(int level) {
    // Resetting first keeps repeated calls from adding up. The loop then completes level - 1
    // levels: two for level 3, none for level 1.
    GameDataManager::Reset();
    // Completing levels is the only way the player data moves on without loading a scene.
    for (int l = 1; l < level; ++l) GameDataManager::LevelComplete();
}

Engine::GameObject* PlayerTest::Box(const std::string& name, Engine::Vector3 position, Engine::Vector3 size,
                                    const std::string& tag) {
    Engine::GameObject* box = Engine::GameObject::Create(name);
    box->SetTag(tag);
    box->transform().SetPosition(position);
    box->AddComponent<Engine::BoxCollider>()->SetSize(size);
    return box;
}

RecordingTarget* PlayerTest::Target(const std::string& name, Engine::Vector3 position) {
    Engine::GameObject* box = Box(name, position, {1, 1, 1});
    // Kinematic, so a pull does not move the target, yet a hinge still has a body to connect to.
    box->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    return box->AddComponent<RecordingTarget>();
}

PlayerTest::RopeController* PlayerTest::MakeRope(Engine::Vector3 position, bool watch) {
    RopeController* rope =
        Engine::Instantiate(*DefaultRopeTemplate::Controller(*ropeTemplate), position, Engine::Quaternion{});
    if (watch) rope->Initialize(nullptr);
    return rope;
}

bool PlayerTest::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        loop.Frame();
    }
    // A last check, so that a condition first met by the final frame still counts.
    return done();
}

}  // namespace Vantle::Testing
