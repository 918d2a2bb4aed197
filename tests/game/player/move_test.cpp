// The walk through a small location built in code: timing of walks and jumps, a fighting spot
// with nothing left to fight, platforms shown and hidden, and the level's completion.
#include <gtest/gtest.h>

#include "engine/time/time.h"
#include "framework/core/game_state_manager.h"
#include "game/player/player_move_controller.h"
#include "game/player/player_shoot_controller.h"
#include "game/session/location_manager.h"
#include "game/session/path_point.h"
#include "game/session/platform_manager.h"
#include "tests/game/player/player_fixture.h"

namespace Vantle::Testing {
namespace {

using Engine::Vector3;
using Scripts::Game::PathPoint;
using Scripts::Game::PathPointType;
using Scripts::Game::Controllers::Player::PlayerMoveController;
using Scripts::Game::Controllers::Player::PlayerShootController;
using Scripts::Game::Managers::LocationManager;
using Scripts::Game::Managers::PlatformManager;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

class MoveTest : public PlayerTest {
protected:
    MoveTest() {
        auto* root = Engine::GameObject::Create("Location");
        root->SetActive(false);
        location = root->AddComponent<LocationManager>();
        first = Platform(*root, "Platform 0", {{PathPointType::Move, 0}, {PathPointType::Move, 14}});
        second = Platform(*root, "Platform 1", {{PathPointType::Enemies, 21}, {PathPointType::Jump, 28}});
        root->SetActive(true);

        auto* character = Engine::GameObject::Create("Character");
        character->SetActive(false);
        shooter = character->AddComponent<PlayerShootController>();
        mover = character->AddComponent<PlayerMoveController>();
        mover->SetUp({shooter, nullptr, nullptr, nullptr});
        character->SetActive(true);
        mover->Initialize(location);
    }

    struct Point {
        PathPointType type;
        float z;
    };
    static Engine::GameObject* Platform(Engine::GameObject& root, const char* name,
                                        std::initializer_list<Point> points) {
        auto* platform = Engine::GameObject::Create(name, &root.transform());
        platform->AddComponent<PlatformManager>();
        for (const Point& p : points) {
            auto* point = Engine::GameObject::Create("Point", &platform->transform());
            point->transform().SetPosition({0, 0, p.z});
            point->AddComponent<PathPoint>()->SetPathPointType(p.type);
        }
        return platform;
    }

    LocationManager* location = nullptr;
    Engine::GameObject* first = nullptr;
    Engine::GameObject* second = nullptr;
    PlayerShootController* shooter = nullptr;
    PlayerMoveController* mover = nullptr;
};

TEST_F(MoveTest, WalksJumpsPassesAnEmptyFightAndCompletesTheLevel) {
    ASSERT_EQ(location->Platforms().size(), 2u);
    EXPECT_EQ(mover->transform().Position().z, 0);
    GameStateManager::SetCurrentState(GameState::Game);
    const double start = Engine::Time::GameTime();
    const double frame = 1.0 / 60;

    // 14 units at 7 units/s: 2 s, then on to the second platform.
    ASSERT_TRUE(RunUntil([&] { return mover->PlatformIndex() == 1; }));
    EXPECT_NEAR(Engine::Time::GameTime() - start, 2.0, 2 * frame);
    EXPECT_TRUE(first->ActiveSelf());

    // The fighting spot has nothing to fight: the walk goes on at once, shooting stays off, and
    // leaving the platform's first point hides the one before.
    ASSERT_TRUE(RunUntil([&] { return mover->PathPointIndex() == 1; }));
    EXPECT_NEAR(Engine::Time::GameTime() - start, 3.0, 2 * frame);
    EXPECT_FALSE(shooter->CanShoot());
    EXPECT_FALSE(first->ActiveSelf());

    // The final jump of 7 units takes 0.8 x 1 s.
    ASSERT_TRUE(RunUntil([&] { return GameStateManager::CurrentState() == GameState::LevelComplete; }));
    EXPECT_NEAR(Engine::Time::GameTime() - start, 3.8, 3 * frame);
    EXPECT_NEAR(mover->transform().Position().z, 28, 1e-3);
}

TEST_F(MoveTest, NothingMovesOutsideTheGameState) {
    GameStateManager::SetCurrentState(GameState::Menu);
    loop.RunFrames(120);
    EXPECT_EQ(mover->PathPointIndex(), 0);
    EXPECT_EQ(mover->transform().Position().z, 0);
}

}  // namespace
}  // namespace Vantle::Testing
