#pragma once
// A small level built in code for the enemy tests: a platform holding the enemies, a floor, the
// main camera looking at them, and the enemy templates from the game's content.
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "game/enemies/enemy_controller.h"
#include "game/enemies/static_enemy_controller.h"
#include "tests/framework/core/framework_fixture.h"

namespace Vantle::Testing {

class EnemyScene : public FrameworkTest {
protected:
    EnemyScene();
    ~EnemyScene() override;

    /// Copies "Enemies/Humanoid" onto the platform at `position`; its first frame has run.
    Scripts::Game::Controllers::Enemy::EnemyController& SpawnHumanoid(Engine::Vector3 position);
    /// Copies "Enemies/Standing Humanoid" onto the platform at `position`.
    Scripts::Game::Controllers::Enemy::StaticEnemyController& SpawnStanding(Engine::Vector3 position);
    /// Copies the template at `path` onto the platform at `position` and returns its component `T`.
    template <typename T>
    T& SpawnKind(const std::string& path, Engine::Vector3 position) {
        T* kind = Spawn(path, position).template GetComponent<T>();
        EXPECT_NE(kind, nullptr) << path;
        return *kind;
    }
    /// Plays the level as level `level` (the short ragdoll life of the first levels depends on it).
    void SetLevel(int level);
    /// Runs frames for `seconds` of game time.
    void Run(double seconds);
    /// Plays level 5 on a platform of a location (a `PlatformManager`) with the character standing
    /// at `player`, for the obstacle and rope tests; the kill report starts empty.
    void PlayOnAPlatform();
    /// Copies the template at `path` onto the platform at `at`, named `name`.
    Engine::GameObject& Place(const std::string& path, const std::string& name, Engine::Vector3 at);

    Engine::GameObject* platform = nullptr;
    Engine::GameObject* floor = nullptr;
    Engine::GameObject* camera = nullptr;
    /// The character's node, made by `PlayOnAPlatform`.
    Engine::GameObject* player = nullptr;
    /// One entry per `GameManager.EnemyDieAction`, with its boss flag.
    std::vector<bool> sessionDeaths;

private:
    Engine::GameObject& Spawn(const std::string& path, Engine::Vector3 position);
};

}  // namespace Vantle::Testing
