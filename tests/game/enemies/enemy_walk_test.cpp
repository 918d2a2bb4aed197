// The humanoid's walk to the player and its melee attack, on a flat platform.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "framework/core/game_state_manager.h"
#include "game/enemies/animation_controller.h"
#include "game/enemies/enemy_attack.h"
#include "game/enemies/move_controller.h"
#include "game/session/game_manager.h"
#include "tests/game/enemies/enemy_scene.h"

namespace Vantle::Testing {
namespace {

using Engine::Vector3;
using Scripts::Game::Controllers::Enemy::AnimationController;
using Scripts::Game::Controllers::Enemy::EnemyAttack;
using Scripts::Game::Controllers::Enemy::EnemyController;
using Scripts::Game::Controllers::Enemy::MoveController;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

// Checks a humanoid's walk to a goal one unit in front of the player, the blow it strikes there,
// and what holds it up or ends it: an enemy in the way, a ragdoll, a shock or a revive. The
// fixture sets level 5 and the Game state and makes the player's node; the walking tests then
// spawn copies, wake them with that node as the target and run game time in steps. The run times
// add up within a test and are worked out from distance and speed, so changing an early step
// shifts the checks after it.
class EnemyWalkTest : public EnemyScene {
protected:
    EnemyWalkTest() {
        SetLevel(5);
        GameStateManager::SetCurrentState(GameState::Game);
        // The player stands at z = -6 facing the enemies (+z): the goal lies 1 unit in front.
        player = Engine::GameObject::Create("Player", &platform->transform());
        player->transform().SetPosition({0, 0, -6});
    }
    static Engine::Animator& AnimatorOf(EnemyController& e) { return *e.animationController->animator; }
    static MoveController& Move(EnemyController& e) { return *e.moveController; }

    Engine::GameObject* player = nullptr;
};

TEST_F(EnemyWalkTest, WalksToThePlayerAtBaseSpeedThenStrikesAndFailsTheLevel) {
    // 5.5 units from the goal at 0.5 units/s: 11 s.
    EnemyController& enemy = SpawnHumanoid({0, 0, 0.5f});
    enemy.ActivateEnemy(player->transform());
    Run(0.1);
    EXPECT_TRUE(AnimatorOf(enemy).GetCurrentStateName(0).starts_with("Walk"));
    // 10.5 s have now passed, half a second short of the 11 s walk, so the enemy must still be on
    // its way and the level still in play.
    Run(10.4);
    EXPECT_GT(enemy.Transform().Position().z, -5 + 0.01f);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Game);
    // 11.1 s in all, just past the arrival: the enemy stands on the goal at z = -5 and has begun
    // its attack.
    Run(0.6);
    EXPECT_NEAR(enemy.Transform().Position().z, -5, 1e-3f);
    EXPECT_TRUE(AnimatorOf(enemy).GetCurrentStateName(0).starts_with("Attack"));
    Run(1.5);  // the blow lands during the attack clip
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::LevelFailed);
    // The failed level stops the walk and shows idle.
    EXPECT_FALSE(Move(enemy).IsLooping());
    // The walk loop is over as soon as the level has failed; the animator gets a few frames more
    // to reach its idle state.
    Run(0.1);
    EXPECT_EQ(AnimatorOf(enemy).GetCurrentStateName(0), "Idle");
}

TEST_F(EnemyWalkTest, AWarningShowsFromASecondBeforeTheArrivalUntilTheWalkerIsStopped) {
    // 5.5 units from the goal: it arrives after 11 s; the warning from 10 s on.
    EnemyController& enemy = SpawnHumanoid({0, 0, 0.5f});
    enemy.ActivateEnemy(player->transform());
    Run(9.8);
    // 11 s less the 9.8 s already run leaves 1.2 s, still outside the one-second warning.
    EXPECT_NEAR(Move(enemy).SecondsToArrival(), 1.2f, 0.05f);
    EXPECT_FALSE(Move(enemy).IsWarning());
    // 10.2 s in all, so 0.8 s are left and the warning must be on.
    Run(0.4);
    EXPECT_TRUE(Move(enemy).IsWarning()) << "a second before it arrives";
    // 11.4 s in all: the walk ended at 11 s but the blow has not landed yet, so the level is still
    // in play.
    Run(1.2);
    EXPECT_EQ(Move(enemy).SecondsToArrival(), 0);
    EXPECT_TRUE(Move(enemy).IsWarning()) << "standing there, about to strike";
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Game) << "the warning changes no timing";
    // The warning has to go out for an enemy that has already arrived, not just for one still
    // walking.
    enemy.ActivatePhysic();
    Run(0.1);
    EXPECT_FALSE(Move(enemy).IsWarning()) << "knocked over, it strikes no one";
}

TEST_F(EnemyWalkTest, EnemyBehindAnotherWaitsUntilTheWayClears) {
    EnemyController& front = SpawnHumanoid({0, 0, 0});
    EnemyController& back = SpawnHumanoid({0, 0, 1.5f});
    back.Transform().SetEulerAngles({0, 180, 0});  // facing the player, with the front one in the way
    back.ActivateEnemy(player->transform());
    Run(2);
    EXPECT_FALSE(Move(back).IsMoving());
    // After two seconds it is still exactly where it was spawned: a blocked enemy must not take
    // even one step.
    EXPECT_FLOAT_EQ(back.Transform().Position().z, 1.5f);
    EXPECT_EQ(AnimatorOf(back).GetCurrentStateName(0), "Idle");
    // Three units to the side takes the front enemy out of the line to the player. The back one is
    // not woken again, so it has to notice the free way by itself.
    front.Transform().SetPosition({3, 0, 0});
    Run(1);
    EXPECT_TRUE(Move(back).IsMoving());
    EXPECT_LT(back.Transform().Position().z, 1.5f);
}

TEST_F(EnemyWalkTest, RagdollMidWalkStopsForGood) {
    EnemyController& enemy = SpawnHumanoid({0, 0, 0});
    enemy.ActivateEnemy(player->transform());
    Run(2);
    enemy.Activate(1);
    // The position right after the hit is the reference. It is compared exactly, so a single
    // leftover step of the walk would show.
    const Vector3 at = enemy.Transform().Position();
    EXPECT_FALSE(Move(enemy).IsLooping());
    Run(3);
    EXPECT_EQ(enemy.Transform().Position(), at);
    EXPECT_FALSE(Move(enemy).IsMoving());
}

TEST_F(EnemyWalkTest, ShockedWalkerGoesOnAtHalfSpeedWithHalfSpeedAnimation) {
    EnemyController& enemy = SpawnHumanoid({0, 0, 0});
    enemy.ActivateEnemy(player->transform());
    Run(1);
    enemy.ActivateShock(2);
    enemy.ActivateShock(2);  // further shocks stay at half, not a quarter
    EXPECT_TRUE(Move(enemy).IsLooping());
    // The base speed of 0.5 is halved once to 0.25; a second halving would give 0.125.
    EXPECT_FLOAT_EQ(Move(enemy).CurrentMoveSpeed(), 0.25f);
    AnimationController& animation = *enemy.animationController;
    EXPECT_FLOAT_EQ(AnimatorOf(enemy).GetFloat(AnimationController::Speed),
                    animation.DefaultAnimationMoveSpeed() * 0.5f);
    const float z = enemy.Transform().Position().z;
    Run(4);
    // The new segment of 4.8 units eases out over 19.2 s: about 1.8 units in 4 s, where the base
    // speed would have covered about 3.2.
    EXPECT_LT(enemy.Transform().Position().z, z - 1.2f);
    // The two bounds shut out both wrong outcomes: a stopped walker would still be at z, and one
    // at base speed would be about 3.2 units on, beyond z - 2.5.
    EXPECT_GT(enemy.Transform().Position().z, z - 2.5f);
    EXPECT_FALSE(enemy.IsDead());
}

TEST_F(EnemyWalkTest, TwoBlowsInOneLevelFailItOnce) {
    EnemyController& a = SpawnHumanoid({-2, 0, 0});
    EnemyController& b = SpawnHumanoid({2, 0, 0});
    int attacks = 0, changes = 0;
    // The attack component sits on the Model child, not on the root. Calling LevelFailed on it
    // directly lets two blows fall in the same frame, without waiting for two walks and attack
    // clips.
    auto& first = *a.Transform().Find("Model")->gameObject().GetComponent<EnemyAttack>();
    auto& second = *b.Transform().Find("Model")->gameObject().GetComponent<EnemyAttack>();
    first.AddAttack([&] { ++attacks; });
    second.AddAttack([&] { ++attacks; });
    GameStateManager::OnGameStateChange += [&](GameState) { ++changes; };
    first.LevelFailed();
    second.LevelFailed();
    // By the second blow the level has already failed, so it neither calls its own listener nor
    // changes the state again.
    EXPECT_EQ(attacks, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::LevelFailed);
}

TEST_F(EnemyWalkTest, RevivedPlayerFlingsWalkersAlongItsFacingAndLeavesTheOthers) {
    EnemyController& walker = SpawnHumanoid({-2, 0, 0});
    EnemyController& ragdoll = SpawnHumanoid({0, 0, 0});
    EnemyController& sleeping = SpawnHumanoid({2, 0, 0});
    walker.ActivateEnemy(player->transform());
    // The three enemies are in different states: one walking, one woken but already a ragdoll, one
    // not woken. The revive is to throw the first alone.
    ragdoll.ActivateEnemy(player->transform());
    ragdoll.ActivatePhysic();
    Run(0.5);
    Scripts::Game::Managers::GameManager::ReviveAction();
    EXPECT_TRUE(walker.PhysicIsActive());
    EXPECT_FALSE(Move(walker).IsLooping());
    // The player's node has not been turned, so it faces +z and the throw of 50 shows in z. The
    // ragdoll staying under 10 shows that it was not thrown a second time.
    EXPECT_NEAR(walker.MainRigidBody()->Velocity().z, 50, 1e-3f);
    EXPECT_LT(ragdoll.MainRigidBody()->Velocity().z, 10);
    EXPECT_FALSE(sleeping.PhysicIsActive());
}

}  // namespace
}  // namespace Vantle::Testing
