/*
 * Follows a dangerous obstacle from its approach to the character to each way it can end: reaching
 * the goal, being disarmed by a rope, being thrown back on revive, or being destroyed. The fixture
 * builds the obstacle in code, moves time on by running loop frames, and counts deactivations
 * through a callback. Armed() sums up the state that most checks compare. Game state and the
 * revive action are static, so the fixture sets them up before each test and resets the game
 * manager after it. Ropes are imitated by calling Activate directly, and how many calls fall
 * between two frames decides the outcome.
 */
#include "game/obstacles/dangerous_obstacle_controller.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/scene/scene_graph.h"
#include "framework/core/game_state_manager.h"
#include "game/session/game_manager.h"
#include "tests/framework/core/framework_fixture.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {
namespace {

using Engine::Vector3;
using Managers::GameManager;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

class DangerousObstacleTest : public Testing::FrameworkTest {
protected:
    DangerousObstacleTest() {
        GameManager::Reset();
        GameStateManager::SetCurrentState(GameState::Game);
        // The character at the origin looking along +z: the goal is (0, 0, 1).
        character = &Engine::GameObject::Create("Character")->transform();
        // From z 7 to the goal at z 1 is six units, the distance behind the timings below.
        obstacle = MakeObstacle({0, 0, 7});
        // Only this obstacle is counted. Others made with MakeObstacle get no callback and leave
        // the counter alone.
        obstacle->AddObstacleDeactivatedAction([this](DangerousObstacle&) { ++deactivations; });
    }
    // Resets the static game manager again, so that nothing from this test carries into the next.
    ~DangerousObstacleTest() override { GameManager::Reset(); }

    // Builds a kinematic root with a collider and a child model with a collider of its own. The
    // controller receives its body and model right after it is added, before any frame runs.
    static DangerousObstacleController* MakeObstacle(Vector3 position) {
        auto* root = Engine::GameObject::Create("Obstacle");
        root->transform().SetPosition(position);
        auto* body = root->AddComponent<Engine::Rigidbody>();
        body->SetIsKinematic(true);
        root->AddComponent<Engine::BoxCollider>();
        auto* model = Engine::GameObject::Create("Model", &root->transform());
        model->AddComponent<Engine::BoxCollider>();
        auto* controller = root->AddComponent<DangerousObstacleController>();
        controller->SetRigidBody(body);
        controller->SetModel(&model->transform());
        controller->SetRotationSpeed(2);
        return controller;
    }
    // Adding a half rounds to the nearest frame, where a plain cast would lose one if the product
    // fell just short. 5.9 s is 354 frames and 0.2 s is 12.
    void RunSeconds(double seconds) { loop.RunFrames(static_cast<long long>(seconds * 60 + 0.5)); }
    // All three must hold: still dangerous, body kinematic, root collider a trigger. A false
    // result therefore does not tell which of them changed.
    bool Armed() const {
        return !obstacle->IsNotDangerous() && obstacle->RigidBody()->IsKinematic() &&
               obstacle->GetComponent<Engine::BoxCollider>()->IsTrigger();
    }

    Engine::Transform* character = nullptr;
    DangerousObstacleController* obstacle = nullptr;
    int deactivations = 0;
};

TEST_F(DangerousObstacleTest, CollidersAreTriggersWhileArmed) {
    EXPECT_TRUE(Armed());
    // The model's collider is a separate one that Armed() does not look at.
    EXPECT_TRUE(obstacle->Model()->gameObject().GetComponent<Engine::BoxCollider>()->IsTrigger());
}

TEST_F(DangerousObstacleTest, ReachesAGoalSixUnitsAwayAfterSixSecondsAndFailsTheLevel) {
    obstacle->ActivateObstacle(*character);
    // Six units take about six seconds, so 5.9 s stops just short of the goal and the further 0.2
    // s passes it.
    RunSeconds(5.9);
    EXPECT_TRUE(obstacle->gameObject().ActiveSelf());
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Game);
    EXPECT_GT(obstacle->transform().Position().z, 1.0f);

    RunSeconds(0.2);
    EXPECT_FALSE(obstacle->gameObject().ActiveSelf());
    EXPECT_TRUE(obstacle->IsNotDangerous());
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::LevelFailed);

    // An obstacle that blew up stays where it is when the player is revived.
    GameManager::ReviveAction();
    // Blowing up is not a deactivation: neither the explosion nor the revive calls the callback.
    EXPECT_EQ(deactivations, 0);
    EXPECT_FALSE(obstacle->gameObject().ActiveSelf());
}

// Activations of one frame: one rope from the obstacle to something else (1), one rope with both
// ends on the obstacle or two ropes at once (2).
struct ActivationCase {
    int activationsInOneFrame;
    bool disarmed;
};

class DangerousObstacleActivationTest : public DangerousObstacleTest,
                                        public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(DangerousObstacleActivationTest, DisarmsOneFrameAfterASingleRopeConnects) {
    obstacle->ActivateObstacle(*character);
    RunSeconds(1);
    // No frame runs between these calls, so two of them count as simultaneous.
    for (int i = 0; i < GetParam().activationsInOneFrame; ++i) obstacle->Activate(1);
    // The decision waits for the next frame, since only then is it known whether a second
    // activation came along with the first.
    EXPECT_TRUE(Armed()) << "disarmed in the frame the rope connected";

    loop.Frame();
    EXPECT_EQ(!Armed(), GetParam().disarmed);
    EXPECT_EQ(deactivations, GetParam().disarmed ? 1 : 0);
    if (!GetParam().disarmed) {
        // Still coming; a later single rope does disarm it.
        const float z = obstacle->transform().Position().z;
        // The pair is not remembered: the obstacle keeps coming, and one activation in a later
        // frame is judged afresh.
        RunSeconds(0.5);
        EXPECT_LT(obstacle->transform().Position().z, z);
        obstacle->Activate(1);
        loop.Frame();
        EXPECT_FALSE(Armed());
    } else {
        // Once disarmed, the obstacle collides as a solid body instead of only reporting overlaps.
        EXPECT_FALSE(obstacle->GetComponent<Engine::BoxCollider>()->IsTrigger());
        EXPECT_EQ(obstacle->RigidBody()->CollisionDetection(),
                  Engine::CollisionDetectionMode::ContinuousDynamic);
        // A loose body: the approach does not go on, and later ropes change nothing.
        RunSeconds(7);
        // After the first second about five seconds of approach were left, so seven more would
        // have failed the level had it gone on.
        EXPECT_EQ(GameStateManager::CurrentState(), GameState::Game);
        obstacle->Activate(1);
        loop.Frame();
        EXPECT_EQ(deactivations, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Ropes, DangerousObstacleActivationTest,
                         ::testing::Values(ActivationCase{1, true}, ActivationCase{2, false}));

TEST_F(DangerousObstacleTest, FreezesWhenTheLevelFailsAndIsThrownBackOnRevive) {
    // Shows that one revive reaches every frozen obstacle, not just the first.
    DangerousObstacleController* second = MakeObstacle({3, 0, 5});
    obstacle->ActivateObstacle(*character);
    second->ActivateObstacle(*character);
    RunSeconds(1);
    GameStateManager::SetCurrentState(GameState::LevelFailed);
    const Vector3 frozen = obstacle->transform().Position();
    RunSeconds(2);
    EXPECT_NEAR((obstacle->transform().Position() - frozen).Magnitude(), 0, 1e-4);
    // Freezing stops the movement but does not disarm; the revive does that.
    EXPECT_TRUE(Armed());

    GameManager::ReviveAction();
    for (DangerousObstacleController* o : {obstacle, second}) {
        EXPECT_TRUE(o->IsNotDangerous());
        EXPECT_FALSE(o->RigidBody()->IsKinematic());
        // Up and back in equal parts at a speed of 10, so about 7.07 along each axis. It is worked
        // out from the obstacle's own current rotation, as each may be turned differently.
        const Vector3 expected = (o->transform().Up() - o->transform().Forward()).Normalized() * 10;
        EXPECT_NEAR((o->RigidBody()->Velocity() - expected).Magnitude(), 0, 1e-3);
    }
    // Being thrown back does count as a deactivation, unlike blowing up. The second obstacle has
    // no callback, hence one and not two.
    EXPECT_EQ(deactivations, 1);
}

TEST_F(DangerousObstacleTest, ADestroyedObstacleNoLongerListens) {
    obstacle->ActivateObstacle(*character);
    Engine::Destroy(&obstacle->gameObject());
    // Lets the destruction take effect before the two events are raised. The obstacle pointer must
    // not be used from here on, so only the counter is checked.
    loop.Frame();
    GameManager::ReviveAction();
    GameStateManager::SetCurrentState(GameState::LevelFailed);
    EXPECT_EQ(deactivations, 0);
}

}  // namespace
}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
