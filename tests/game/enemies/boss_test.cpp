// The boss: its five health points and the bar that shows them, its falls and get-ups, what only
// shows its look on it, and the get-up itself from a body lying on its belly or on its back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/electric_arcs.h"
#include "engine/scene/transform.h"
#include "framework/core/game_state_manager.h"
#include "game/enemies/boss/boss_enemy_controller.h"
#include "game/enemies/effects/shock_arcs.h"
#include "game/enemies/get_up_controller.h"
#include "game/enemies/move_controller.h"
#include "game/enemies/physic_controller.h"
#include "game/session/game_manager.h"
#include "game/ui/hud_screen.h"
#include "tests/game/enemies/enemy_scene.h"

namespace Vantle::Testing {
namespace {

using Engine::Vector3;
using Scripts::Game::Controllers::Enemy::BossEnemyController;
using Scripts::Game::Controllers::Enemy::GetUpController;
using Scripts::Game::Controllers::Enemy::ShockArcs;
using Scripts::UI::HudScreen;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

// Sets up a running game with a player eight units from the origin for the boss to walk at. The
// health bar's updates are recorded in place of being drawn.
class BossTest : public EnemyScene {
protected:
    BossTest() {
        SetLevel(5);
        GameStateManager::SetCurrentState(GameState::Game);
        player = Engine::GameObject::Create("Player", &platform->transform());
        player->transform().SetPosition({0, 0, -8});
        HudScreen::UpdateHpPanelAction += [this](float share) { bar.push_back(share); };
    }
    // The action is static and holds a lambda that points to this fixture. Left in place, a later
    // update would write into a vector that no longer exists.
    ~BossTest() override { HudScreen::UpdateHpPanelAction = Engine::Delegate<void(float)>::DoNothing(); }
    // Spawns a boss and sets it on the player at once. The get-up tests use SpawnKind() directly,
    // so that their boss does not start to walk.
    BossEnemyController& SpawnBoss(Vector3 at = {0, 0, 0}) {
        BossEnemyController& boss = SpawnKind<BossEnemyController>("Enemies/Boss", at);
        boss.ActivateEnemy(player->transform());
        return boss;
    }
    static bool Walking(BossEnemyController& b) { return b.moveController->IsLooping(); }

    Engine::GameObject* player = nullptr;
    // The shares of health sent to the bar, oldest first.
    std::vector<float> bar;
};

TEST_F(BossTest, RopeHitsCostAPointOnlyWhenTheyPassThreeAndFivePointsKill) {
    struct Case {
        int damage;
        int activationsPerPoint;
    };
    // A point is lost when the count passes three. Two hits of 2 make 4, and so do four hits of 1.
    for (const Case c : {Case{2, 2}, Case{1, 4}}) {
        SCOPED_TRACE("rope damage " + std::to_string(c.damage));
        // Both records are shared by the two cases, so they are emptied before the next boss.
        bar.clear();
        sessionDeaths.clear();
        // Damage 2 gives x = 0 and damage 1 gives x = -3, which keeps the second boss clear of the
        // first one's body.
        BossEnemyController& boss = SpawnBoss({c.damage * 3.0f - 6, 0, 0});
        for (int point = 1; point <= 5; ++point) {
            // Gives all hits but the last: one of 2 or three of 1. The count stands at 2 or 3 and
            // no point is lost yet.
            for (int k = 1; k < c.activationsPerPoint; ++k) boss.Activate(c.damage);
            EXPECT_EQ(boss.HealthPoints(), 6 - point) << "hits below four cost nothing";
            // Checked for the first point only, since from then on the boss has been knocked over.
            if (point == 1) {
                EXPECT_TRUE(Walking(boss)) << "the boss walks on until the fourth hit";
            }
            boss.Activate(c.damage);
            EXPECT_EQ(boss.HitCount(), 0) << "the count starts again after each point";
            // The fifth point kills, so the checks for a living, fallen boss stop at the fourth.
            if (point < 5) {
                EXPECT_TRUE(boss.PhysicIsActive()) << "a lost point knocks the boss over";
                EXPECT_FALSE(boss.IsDead());
            }
        }
        EXPECT_TRUE(boss.IsDead());
        EXPECT_EQ(bar, (std::vector<float>{0.8f, 0.6f, 0.4f, 0.2f, 0.0f, 0.0f}))
            << "each point refreshes the bar; the death sets it to 0 once more";
        EXPECT_EQ(sessionDeaths, std::vector<bool>{true});
        boss.SetDamage();
        EXPECT_EQ(bar.size(), 6u) << "a dead boss ignores everything";
    }
}

TEST_F(BossTest, DeadlyContactsAndElectricBlastsCostOnePointEachAndKnockItOver) {
    BossEnemyController& boss = SpawnBoss();
    boss.SetDamage();
    EXPECT_EQ(boss.HealthPoints(), 4);
    EXPECT_TRUE(boss.PhysicIsActive());
    EXPECT_TRUE(boss.IsWaitingToGetUp());
    boss.ActivateElectric();
    EXPECT_EQ(boss.HealthPoints(), 3);
    // The boss is already down and has 3 points left, so contacts count during a fall as well: 5 -
    // 1 - 1 - 3 = 0.
    for (int k = 0; k < 3; ++k) boss.SetDamage();
    EXPECT_TRUE(boss.IsDead()) << "five deadly contacts kill the boss with no rope at all";
    EXPECT_EQ(sessionDeaths, std::vector<bool>{true});
}

TEST_F(BossTest, ABossThrownAtAPylonCracklesWithArcsFromItsBallAliveOrKilled) {
    // The pylon stands 2.3 units from the boss along x, the way its bodies are sent flying below.
    Engine::GameObject& pylon = Place("Obstacles/Tesla", "Tesla 1", {1.8f, 0, 0});
    BossEnemyController& boss = SpawnBoss({-0.5f, 0, 0});
    boss.SetDamage();  // down, so that its bodies fly
    // Every body gets the same speed, so the ragdoll flies as one. Empty entries in the list are
    // passed over.
    for (const auto& body : boss.physicController->RigidBodies)
        if (body) body->SetVelocity({8, 0, 0});
    // A boss that was never shocked may have no arcs at all, so the pointer is tested before it is
    // used.
    const auto crackling = [&boss] {
        const Engine::ElectricArcs* arcs = ShockArcs::Of(boss.gameObject());
        return arcs && arcs->Showing();
    };
    // Stops at the first frame with arcs, and after 30 frames at the latest, so that a boss that
    // misses the pylon fails the test and does not hang it.
    for (int frame = 0; frame < 30 && !crackling(); ++frame) loop.RunFrames(1);
    ASSERT_TRUE(crackling()) << "the pylon is touched";
    EXPECT_LT(boss.HealthPoints(), 4) << "each part touching it costs a point";
    // Can be dereferenced because the assertion above has just found the arcs showing.
    const Engine::ElectricArcs& arcs = *ShockArcs::Of(boss.gameObject());
    const Engine::Transform* ball = pylon.transform().Find("Ball");
    // At least one arc has to start on the pylon's own ball and not merely somewhere near the
    // boss.
    EXPECT_TRUE(std::any_of(arcs.Arcs().begin(), arcs.Arcs().end(),
                            [&](const auto& arc) { return arc.from.on.Get() == ball; }));
    Run(0.6);
    EXPECT_TRUE(boss.IsDead()) << "five parts touched it";
    EXPECT_FALSE(crackling()) << "the arcs end a moment after the shock";
}

TEST_F(BossTest, BurningFreezingTheLethalShockAndTrampolinesOnlyShowTheirLook) {
    BossEnemyController& boss = SpawnBoss();
    boss.ActivateFire();
    boss.ActivateIce();
    boss.ActivateDeadlyShock();
    boss.ConnectWithTrampoline(Vector3::Up());
    // For other enemies a trampoline or a call to ActivatePhysic() may mean a fall. The boss has
    // to stay on its feet through both.
    boss.ActivatePhysic();
    Run(12);  // longer than every lethal timer of the effects
    EXPECT_FALSE(boss.IsDead());
    EXPECT_EQ(boss.HealthPoints(), 5);
    EXPECT_FALSE(boss.PhysicIsActive());
    EXPECT_TRUE(sessionDeaths.empty());
}

TEST_F(BossTest, StrongShockCostsAPointWithoutAFallAndAWeakOneSlowsIt) {
    BossEnemyController& boss = SpawnBoss();
    // Read before the shock, since the slowed speed is compared with it.
    const float base = boss.moveController->moveSpeed;
    boss.ActivateShock(2);
    Run(0.1);
    EXPECT_EQ(boss.HealthPoints(), 5);
    EXPECT_FLOAT_EQ(boss.moveController->CurrentMoveSpeed(), base * 0.5f);
    // A weak shock goes into the count that a strong one then clears. At 2 it has not passed
    // three, so no point is lost.
    EXPECT_EQ(boss.HitCount(), 2);
    boss.ActivateShock(4);
    EXPECT_EQ(boss.HealthPoints(), 4);
    EXPECT_EQ(boss.HitCount(), 0);
    EXPECT_FALSE(boss.PhysicIsActive()) << "a strong shock does not knock the boss over";
}

TEST_F(BossTest, FallenBossComesToRestGetsUpAndWalksAgain) {
    BossEnemyController& boss = SpawnBoss();
    boss.SetDamage();
    EXPECT_FALSE(Walking(boss));
    // Long enough for the whole chain: the body comes to rest, the get-up plays, and the boss
    // walks again from Idle.
    Run(6);
    EXPECT_FALSE(boss.PhysicIsActive()) << "at rest the bones are kinematic again";
    EXPECT_TRUE(Walking(boss)) << "once in Idle it walks at the player again";
    EXPECT_EQ(boss.HealthPoints(), 4);
    EXPECT_NEAR(boss.Transform().Position().y, 0, 0.05f) << "the root stands on the ground";
    EXPECT_GT(boss.physicController->MainBody()->transform().Position().y, 1.0f) << "upright";
}

TEST_F(BossTest, FallenBossThrownBeyondSevenUnitsDiesAtFullHealth) {
    BossEnemyController& boss = SpawnBoss();
    boss.ActivateShock(2);
    // The shock left the count at 2 and this hit makes it 4, so shocks and rope hits share one
    // count.
    boss.Activate(2);  // the count passes three: a point, and a fall
    ASSERT_TRUE(boss.PhysicIsActive());
    // Moves the body half a unit past the limit without a push, so that distance alone is the
    // cause of death.
    boss.physicController->root->Translate({7.5f, 0, 0});
    Run(0.6);
    // Only one point was lost, so four are left. The distance kills whatever the health, and the
    // bar still goes to zero.
    EXPECT_TRUE(boss.IsDead());
    EXPECT_EQ(bar.back(), 0.0f);
}

TEST_F(BossTest, ReviveKnocksAnActiveBossOverAndFlingsItAwayFromThePlayer) {
    BossEnemyController& boss = SpawnBoss();
    Scripts::Game::Managers::GameManager::ReviveAction();
    EXPECT_TRUE(boss.PhysicIsActive());
    EXPECT_FALSE(boss.IsDead());
    // The player stands at z = -8 and the boss at 0, so away from the player is towards positive
    // z.
    EXPECT_GT(boss.MainRigidBody()->Velocity().z, 40);
    EXPECT_EQ(boss.HealthPoints(), 5) << "a revive costs no point";
}

// The get-up alone: the boss's body laid on the ground by hand, then stood up.
class GetUpTest : public BossTest {
protected:
    /// Lays the boss's pelvis on the ground at `where`, turned by `euler`, as a ragdoll would lie.
    void Lay(BossEnemyController& boss, Vector3 where, Vector3 euler) {
        // Switching the physics on and off again leaves the bones kinematic, as after a real fall.
        // The pose set below then stays as it is until the get-up starts.
        boss.physicController->ActivatePhysic();
        boss.physicController->DeactivatePhysic();
        Engine::Transform& pelvis = *boss.getUpController->mainRoot;
        pelvis.SetPosition(where);
        pelvis.SetEulerAngles(euler);
    }
};

TEST_F(GetUpTest, BodyOnItsBellyOrBackRisesFacingTheRightWayAndReportsIdle) {
    struct Case {
        const char* name;
        Vector3 euler;
        const char* clip;
        float facingSign;  // the root faces the head's way (+1) or away from it (-1)
    };
    const Case cases[] = {
        {"face down", {90, 30, 0}, "Get Up Forward", 1},
        {"face up", {-90, 30, 0}, "Get Up Back", -1},
    };
    float x = -4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossEnemyController& boss = SpawnKind<BossEnemyController>("Enemies/Boss", {x, 0, 0});
        // Moved on before use, so the lines below take the 8 off again. The first boss stands at
        // -4 with its body at -3.3, the second at 4 with its body at 4.7, far enough apart not to
        // meet.
        x += 8;
        const Vector3 lyingAt{x - 8 + 0.7f, 0.3f, 1.5f};
        Lay(boss, lyingAt, c.euler);
        Engine::Transform& pelvis = *boss.getUpController->mainRoot;
        // The pelvis's up axis runs along the spine to the head. Without its height it gives the
        // head's direction on the ground. It has to be read before the get-up turns the root.
        Vector3 head = pelvis.Up();
        head.y = 0;
        head = head.Normalized();
        bool stood = false;
        boss.getUpController->ActivateGetUp([&] { stood = true; });
        // Re-rooted and turned in the same frame, and the pelvis has not moved in the world.
        EXPECT_NEAR(Vector3::Distance(pelvis.Position(), lyingAt), 0, 1e-4f);
        EXPECT_NEAR(boss.Transform().Position().x, lyingAt.x, 1e-4f);
        EXPECT_NEAR(boss.Transform().Position().z, lyingAt.z, 1e-4f);
        EXPECT_NEAR(boss.Transform().Position().y, 0, 1e-3f) << "the root stands on the ground";
        // A dot product over 0.999 allows less than three degrees of error. For the body on its
        // back the sign turns the head's direction round, because that clip rises facing away from
        // it.
        EXPECT_GT(Vector3::Dot(boss.Transform().Forward(), head * c.facingSign), 0.999f);
        Run(0.2);
        // After a short run the clip that fits the side the body lay on must be the one playing.
        EXPECT_EQ(boss.getUpController->animator->GetCurrentStateName(0), c.clip);
        Run(3);
        EXPECT_TRUE(stood);
        EXPECT_EQ(boss.getUpController->animator->GetCurrentStateName(0), "Idle");
        EXPECT_FALSE(boss.getUpController->IsGettingUp());
    }
}

TEST_F(GetUpTest, ZeroBlendTimeHandsOverToTheAnimatorAtOnce) {
    BossEnemyController& boss = SpawnKind<BossEnemyController>("Enemies/Boss", {0, 0, 0});
    // With no time to blend the bones, the animator has to take over straight away. The short run
    // below would end too early for a blend of normal length.
    boss.getUpController->transitTime = 0;
    Lay(boss, {0, 0.3f, 1}, {90, 0, 0});
    bool stood = false;
    boss.getUpController->ActivateGetUp([&] { stood = true; });
    Run(0.05);
    EXPECT_TRUE(boss.getUpController->animator->Enabled());
    Run(3);
    EXPECT_TRUE(stood);
}

TEST_F(GetUpTest, NoGroundBelowLogsAndLeavesTheBodyLying) {
    BossEnemyController& boss = SpawnKind<BossEnemyController>("Enemies/Boss", {0, 0, 0});
    Lay(boss, {0, 0.3f, 1}, {90, 0, 0});
    // The body keeps its place while the floor is taken away, so the search for ground below it
    // finds nothing.
    floor->SetActive(false);
    Base::Log::StartCapture();
    bool stood = false;
    boss.getUpController->ActivateGetUp([&] { stood = true; });
    // Capture ends before a frame runs, so the message must come from the ActivateGetUp() call
    // itself.
    const auto lines = Base::Log::StopCapture();
    // Gives a late callback time to show itself before the checks.
    Run(3);
    EXPECT_FALSE(stood);
    EXPECT_FALSE(boss.getUpController->IsGettingUp());
    // Asserted, because back() on an empty list is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Not found ground"), std::string::npos);
}

TEST_F(GetUpTest, StoppedGetUpNeverCallsBack) {
    BossEnemyController& boss = SpawnKind<BossEnemyController>("Enemies/Boss", {0, 0, 0});
    Lay(boss, {0, 0.3f, 1}, {-90, 0, 0});
    bool stood = false;
    boss.getUpController->ActivateGetUp([&] { stood = true; });
    // Lets the get-up begin without finishing, so that there is something to stop.
    Run(0.3);
    boss.getUpController->DeactivateGetUp();
    // As long as the run in which the other get-ups finish, so a callback that was still waiting
    // would have come by now.
    Run(3);
    EXPECT_FALSE(stood);
}

}  // namespace
}  // namespace Vantle::Testing
