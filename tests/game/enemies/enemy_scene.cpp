/*
 * Builds the level in which the enemy tests play and tears it down again. The constructor resets
 * the shared managers, starts recording deaths and sets up platform, floor and camera; tests then
 * choose a level, copy enemies or props onto the platform and advance time by running frames. The
 * managers are static and outlive a test, so they are reset on both sides of it. Enemies come back
 * with one frame already run, while props placed by name have had none.
 */
#include "tests/game/enemies/enemy_scene.h"

#include "engine/camera/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "framework/core/save/save_manager.h"
#include "game/bootstrap/register_types.h"
#include "game/session/game_data_manager.h"
#include "game/session/game_manager.h"
#include "game/session/platform_manager.h"
#include "game/session/play_events.h"

namespace Vantle::Testing {

using Scripts::Game::Managers::GameDataManager;
using Scripts::Game::Managers::GameManager;

EnemyScene::EnemyScene() {
    Scripts::Game::RegisterTypes();
    GameDataManager::Reset();
    GameManager::Reset();
    // Subscribed after the reset, so the record starts with a clean manager. The lambda holds
    // `this` and must not be called once the scene is gone.
    GameManager::EnemyDieAction += [this](bool isBoss) { sessionDeaths.push_back(isBoss); };

    platform = Engine::GameObject::Create("Platform");
    floor = Engine::GameObject::Create("Floor", &platform->transform());
    // The box is 1 unit high and centred at -0.5, so its top lies at y = 0, the height at which
    // the tests spawn enemies.
    floor->transform().SetLocalPosition({0, -0.5f, 0});
    floor->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 40});

    camera = Engine::GameObject::Create("Main Camera");
    // The main camera is recognised by this tag, not by the object's name.
    camera->SetTag(Engine::Camera::MainCameraTag);
    camera->transform().SetPosition({0, 4, -12});
    camera->AddComponent<Engine::Camera>();
}

EnemyScene::~EnemyScene() {
    ResetEngine();
    GameDataManager::Reset();
    GameManager::Reset();
}

Engine::GameObject& EnemyScene::Spawn(const std::string& path, Engine::Vector3 position) {
    const auto* original = Engine::Resources::Load<Engine::GameObject>(path);
    EXPECT_NE(original, nullptr) << path;
    Engine::GameObject* copy = Engine::Instantiate(*original, &platform->transform());
    copy->transform().SetPosition(position);
    // The frame advances the whole scene, so enemies spawned earlier also live one frame longer
    // with each new spawn.
    loop.Frame();  // the enemy dresses its body parts before its first frame
    return *copy;
}

Scripts::Game::Controllers::Enemy::EnemyController& EnemyScene::SpawnHumanoid(Engine::Vector3 position) {
    return *Spawn("Enemies/Humanoid", position)
                .GetComponent<Scripts::Game::Controllers::Enemy::EnemyController>();
}

Scripts::Game::Controllers::Enemy::StaticEnemyController& EnemyScene::SpawnStanding(
    Engine::Vector3 position) {
    return *Spawn("Enemies/Standing Humanoid", position)
                .GetComponent<Scripts::Game::Controllers::Enemy::StaticEnemyController>();
}

void EnemyScene::SetLevel(int level) {
    // The level goes in by way of the save: it is written first, then `Initialize` reads it back,
    // so the order of the two matters.
    Tolvar::Scripts::Systems::SaveSystem::SaveManager::Save<int>("CurrentLevel", level);
    GameDataManager::Initialize();
    ASSERT_EQ(GameDataManager::CurrentLevel(), level);
}

void EnemyScene::PlayOnAPlatform() {
    SetLevel(5);
    Scripts::Game::PlayEvents::Reset();
    platform->AddComponent<Scripts::Game::Managers::PlatformManager>();
    player = Engine::GameObject::Create("Player");
    player->transform().SetPosition({0, 0, -6});
}

Engine::GameObject& EnemyScene::Place(const std::string& path, const std::string& name, Engine::Vector3 at) {
    const auto* original = Engine::Resources::Load<Engine::GameObject>(path);
    EXPECT_NE(original, nullptr) << path;
    Engine::GameObject* copy = Engine::Instantiate(*original, &platform->transform());
    copy->SetName(name);
    // No frame is run here, unlike in `Spawn`, so the caller can still set up the object before
    // its first frame.
    copy->transform().SetPosition(at);
    return *copy;
}

void EnemyScene::Run(double seconds) {
    // Adding a half rounds to the nearest frame. Otherwise a product falling just short of a whole
    // number would lose a frame: 0.45 s gives 27.5, cut to 27.
    loop.RunFrames(static_cast<long long>(seconds * 60 + 0.5));
}

}  // namespace Vantle::Testing
