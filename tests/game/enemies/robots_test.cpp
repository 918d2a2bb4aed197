// The robots and their bombs: a spider's broken leg, the mech's charge, the cannon's shots, the
// flying robot's sway and fragility, and what a bomb does when it arrives or is roped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "framework/core/game_state_manager.h"
#include "game/enemies/body_controller.h"
#include "game/enemies/bombs/flying_bomb_controller.h"
#include "game/enemies/bombs/shoot_bomb_controller.h"
#include "game/enemies/boss/boss_enemy_controller.h"
#include "game/enemies/enemy_controller.h"
#include "game/enemies/robots/canon_robot_controller.h"
#include "game/enemies/robots/fly_robot_controller.h"
#include "game/enemies/robots/fly_robot_move_controller.h"
#include "game/enemies/robots/leg_controller.h"
#include "game/enemies/robots/mech_robot_controller.h"
#include "game/enemies/robots/spider_robot_controller.h"
#include "game/session/game_manager.h"
#include "game/session/play_events.h"
#include "tests/game/enemies/enemy_scene.h"

namespace Vantle::Testing {
namespace {

using Engine::Vector3;
using namespace Scripts::Game::Controllers::Enemy;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;

// Plays the robots against a still player and checks their attacks and deaths on a timeline. The
// fixture sets level 5 and the Game state and makes the player's node; a test spawns a robot from
// its template, wakes it or calls its parts directly, and runs time to just before and just after
// a moment that matters. Bombs are found by searching the scene, since they are separate objects
// that no robot is asked for here. The outcome is read from the game state, the robot's own flags
// and the deaths collected by the base fixture.
class RobotsTest : public EnemyScene {
protected:
    RobotsTest() {
        SetLevel(5);
        GameStateManager::SetCurrentState(GameState::Game);
        player = Engine::GameObject::Create("Player", &platform->transform());
        player->transform().SetPosition({0, 0, -8});
    }
    /// The bombs in flight or tied now.
    static std::vector<FlyingBombController*> Bombs() {
        std::vector<FlyingBombController*> out;
        // Looks at the roots of the scene alone, so a bomb hung under another node would not be
        // found. The list is built anew on each call; take a fresh one after running frames,
        // because a bomb in an older list may be gone.
        for (const auto& root : Engine::SceneManager::GetActiveScene().Roots())
            if (auto* bomb = root->GetComponent<FlyingBombController>()) out.push_back(bomb);
        return out;
    }
    // The body must carry a BodyController, as the result is dereferenced unchecked. Going through
    // the part lets a hit land on one chosen segment instead of on the robot as a whole.
    static BodyController& PartOf(Engine::Rigidbody& body) { return *body.GetComponent<BodyController>(); }
    GameState State() const { return GameStateManager::CurrentState(); }
    /// Wakes `mech` next to the player and runs until it has arrived and started its charge.
    void StartCharge(MechRobotController& mech) {
        mech.ActivateEnemy(player->transform());
        // Stops at the first frame with a running charge, so the times a test runs afterwards
        // count from the start of the charge to within a frame. 240 frames, four seconds, is the
        // limit for a mech that does not get there.
        for (int frame = 0; frame < 240 && mech.RunningCharges() == 0; ++frame) Run(1.0 / 60);
        ASSERT_EQ(mech.RunningCharges(), 1) << "in reach: the charge starts";
    }

    Engine::GameObject* player = nullptr;
};

TEST_F(RobotsTest, RopeOnASpiderLegBreaksItOffAndTheSpiderDiesHalfASecondLater) {
    SpiderRobotController& spider = SpawnKind<SpiderRobotController>("Enemies/Spider Robot", {0, 0, 0});
    spider.ActivateEnemy(player->transform());
    LegController& leg = *spider.legs[0];
    // The checks below index both segments, so a template with another number of them has to end
    // the test here.
    ASSERT_EQ(leg.rigidbodies.size(), 2u);
    // Both ends of one rope on two segments of the same leg: two hits, one break.
    PartOf(*leg.rigidbodies[1]).Activate(1);
    PartOf(*leg.rigidbodies[0]).Activate(1);
    // Hits are counted per segment, breaks per leg: the second hit raises the count to 2 but finds
    // the leg already broken.
    EXPECT_EQ(spider.HitCount(), 2);
    EXPECT_TRUE(leg.IsBroken());
    EXPECT_FALSE(spider.legs[1]->IsBroken());
    EXPECT_FALSE(spider.PhysicIsActive()) << "a robot never becomes a ragdoll while it lives";
    EXPECT_FALSE(leg.rigidbodies[0]->IsKinematic());
    EXPECT_FALSE(leg.rigidbodies[1]->IsKinematic());
    // Segment 0 loses the hinge that held it to the body while segment 1 keeps its own, so the leg
    // comes off as one piece of two jointed segments.
    EXPECT_EQ(leg.rigidbodies[0]->GetComponent<Engine::HingeJoint>(), nullptr) << "the leg is off the body";
    ASSERT_NE(leg.rigidbodies[1]->GetComponent<Engine::HingeJoint>(), nullptr);
    Run(0.4);
    EXPECT_FALSE(spider.IsDead()) << "frozen for half a second";
    // 0.6 s since the break. Together with the check at 0.4 s this brackets the half second
    // between losing a leg and dying.
    Run(0.2);
    EXPECT_TRUE(spider.IsDead());
    EXPECT_EQ(Scripts::Game::PlayEvents::LastKill.cause, "Leg");
    EXPECT_EQ(Scripts::Game::PlayEvents::LastKill.kind, "SpiderRobotController");
    // Two hits on the leg, yet a single death is reported to the session.
    EXPECT_EQ(sessionDeaths.size(), 1u);
}

TEST_F(RobotsTest, RobotsCountRopeHitsAndDieOnTheFourth) {
    SpiderRobotController& spider = SpawnKind<SpiderRobotController>("Enemies/Spider Robot", {-3, 0, 0});
    CanonRobotController& cannon = SpawnKind<CanonRobotController>("Enemies/Cannon Robot", {3, 0, 0});
    // Both go through the EnemyBase interface, so the same count of four is checked for each:
    // alive after three hits, dead on the next.
    for (EnemyBase* robot : std::vector<EnemyBase*>{&spider, &cannon}) {
        for (int hit = 0; hit < 3; ++hit) robot->Activate(1);
        EXPECT_FALSE(robot->IsDead());
        robot->Activate(1);
        EXPECT_TRUE(robot->IsDead());
    }
}

TEST_F(RobotsTest, MechChargeFillsInQuartersAndFailsTheLevelAtThreeSeconds) {
    // Two units away instead of the fixture's eight, so that the mech is soon in reach and the
    // wait in StartCharge stays well inside its limit.
    player->transform().SetPosition({0, 0, -2});
    MechRobotController& mech = SpawnKind<MechRobotController>("Enemies/Mech Robot", {0, 0, 0});
    Engine::Image& fill = *mech.images[0];
    EXPECT_FALSE(fill.gameObject().ActiveInHierarchy()) << "hidden until a charge starts";
    StartCharge(mech);
    EXPECT_TRUE(mech.bgs[0]->gameObject().ActiveInHierarchy());
    std::vector<float> seen;
    // Shifts the samples off the steps of the bar. They fall at 0.05, 0.8, 1.55 and 2.3 s, each
    // just after a quarter of the three seconds (0.75, 1.5 and 2.25 s) has passed, so a frame more
    // or less cannot change the reading.
    Run(0.05);
    for (int step = 0; step < 4; ++step) {
        seen.push_back(fill.FillAmount());
        Run(0.75);
    }
    // The loop ended at 3.05 s; this brings it to 3.1 s, clear of the end of the charge at three
    // seconds.
    Run(0.05);
    // Compared exactly, because the bar jumps from quarter to quarter; a smooth fill would give
    // values in between.
    EXPECT_EQ(seen, (std::vector<float>{0, 0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(State(), GameState::LevelFailed);
    EXPECT_TRUE(mech.IsAttack());
    EXPECT_TRUE(mech.shootFireVFX[0]->IsPlaying()) << "the flames burst out";
    EXPECT_FALSE(mech.bgs[0]->gameObject().ActiveInHierarchy());
}

TEST_F(RobotsTest, MechKilledJustBeforeItsChargeEndsFailsNothing) {
    player->transform().SetPosition({0, 0, -2});
    MechRobotController& mech = SpawnKind<MechRobotController>("Enemies/Mech Robot", {0, 0, 0});
    StartCharge(mech);
    // A tenth of a second before the charge would end, the latest moment at which the death still
    // has to cancel it.
    Run(2.9);
    mech.SetDamage();
    EXPECT_FALSE(mech.bgs[0]->gameObject().ActiveInHierarchy()) << "its indicator goes with it";
    // 3.4 s after the start of the charge, well past the three seconds at which a living mech
    // would have failed the level.
    Run(0.5);
    EXPECT_EQ(State(), GameState::Game);
    EXPECT_FALSE(mech.shootFireVFX[0]->IsPlaying());
}

TEST_F(RobotsTest, OnLevelFailureTheCannonStopsAndAChargingMechHidesItsBarButStillFlames) {
    player->transform().SetPosition({0, 0, -2});
    MechRobotController& mech = SpawnKind<MechRobotController>("Enemies/Mech Robot", {0, 0, 0});
    CanonRobotController& cannon = SpawnKind<CanonRobotController>("Enemies/Cannon Robot", {5, 0, 6});
    cannon.ActivateEnemy(player->transform());
    StartCharge(mech);
    Run(1);
    // The level is failed from outside with both attacks under way. The checks that follow run no
    // frame first, so the bars have to be hidden during the state change itself.
    GameStateManager::SetCurrentState(GameState::LevelFailed);
    EXPECT_FALSE(cannon.IsFiring());
    EXPECT_FALSE(cannon.bg->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(mech.bgs[0]->gameObject().ActiveInHierarchy());
    // The charge goes on behind its hidden bar, which is why the flames still come below.
    EXPECT_EQ(mech.RunningCharges(), 1);
    // 3.2 s since the charge began, past its end at three seconds.
    Run(2.2);
    EXPECT_TRUE(mech.shootFireVFX[0]->IsPlaying());
    EXPECT_TRUE(Bombs().empty()) << "the cannon fired nothing after the failure";
}

TEST_F(RobotsTest, CannonFillsAQuarterEachSecondFiresAtFourAndItsBombFailsTheLevelOnArrival) {
    CanonRobotController& cannon = SpawnKind<CanonRobotController>("Enemies/Cannon Robot", {0, 0, 6});
    player->transform().SetPosition({0, 0, 0});
    cannon.ActivateEnemy(player->transform());
    Engine::Image& fill = *cannon.image;
    std::vector<float> seen;
    for (int second = 0; second < 4; ++second) {
        // The first half second puts the samples at 0.5, 1.5, 2.5 and 3.5 s, in the middle of each
        // second and away from the steps of the bar.
        Run(second == 0 ? 0.5 : 1.0);
        seen.push_back(fill.FillAmount());
    }
    EXPECT_EQ(seen, (std::vector<float>{0, 0.25f, 0.5f, 0.75f}));
    EXPECT_TRUE(Bombs().empty());
    // 4.1 s in all, just past the shot at four seconds.
    Run(0.6);
    ASSERT_EQ(Bombs().size(), 1u) << "a bomb at four seconds";
    EXPECT_LT(fill.FillAmount(), 0.25f) << "and the bar empties";
    FlyingBombController& bomb = *Bombs()[0];
    // The reference tells when the bomb is destroyed. The loop tests it before reading the
    // position, since the plain pointer behind `bomb` does not know.
    Engine::Ref<FlyingBombController> flying(&bomb);
    Vector3 last = bomb.transform().Position();
    while (flying && State() == GameState::Game) {
        // Taken before the frame runs, so after the loop it holds the bomb's last position before
        // it went off, at most one frame's flight from the target.
        last = bomb.transform().Position();
        Run(1.0 / 60);
    }
    EXPECT_EQ(State(), GameState::LevelFailed);
    // The cannon fires from z = 6 at a player at the origin, so half a unit before the player is z
    // = 0.5 and a unit up is y = 1.
    EXPECT_LT(Vector3::Distance(last, {0, 1, 0.5f}), 0.2f)
        << "aimed half a unit before the player, a unit up";
}

TEST_F(RobotsTest, KillingTheCannonRemovesItsBombInFlight) {
    CanonRobotController& cannon = SpawnKind<CanonRobotController>("Enemies/Cannon Robot", {0, 0, 6});
    player->transform().SetPosition({0, 0, 0});
    cannon.ActivateEnemy(player->transform());
    // The shot comes at four seconds, so the bomb has been in the air for about 0.2 s when its
    // shooter dies.
    Run(4.2);
    ASSERT_EQ(Bombs().size(), 1u);
    cannon.SetDamage();
    // The bomb is not expected to vanish within the call itself; a few frames are allowed for its
    // removal.
    Run(0.05);
    EXPECT_TRUE(Bombs().empty());
    Run(4);
    EXPECT_EQ(State(), GameState::Game) << "a bomb whose shooter died never arrives";
}

TEST_F(RobotsTest, RopedBombKillsEnemiesItHitsOnceEachAndCostsABossOnePoint) {
    CanonRobotController& cannon = SpawnKind<CanonRobotController>("Enemies/Cannon Robot", {0, 0, 12});
    EnemyController& humanoid = SpawnHumanoid({-0.4f, 0, 0});
    auto& boss = SpawnKind<BossEnemyController>("Enemies/Boss", {0.6f, 0, 0});
    cannon.shootBombController->SetTarget(&player->transform());
    // The cannon is not woken. Setting the target and calling the attack by hand gives one bomb at
    // once, with no timed shots to follow it.
    cannon.shootBombController->Attack();
    ASSERT_EQ(Bombs().size(), 1u);
    FlyingBombController& bomb = *Bombs()[0];
    // x = 0.1 is halfway between the humanoid at -0.4 and the boss at 0.6, so the drop brings both
    // within the blast.
    bomb.transform().SetPosition({0.1f, 2.4f, 0});
    bomb.Activate(1);  // tied: it drops onto the two of them
    EXPECT_TRUE(bomb.IsTied());
    Run(1.5);
    EXPECT_TRUE(Bombs().empty()) << "it blew up at its first contact";
    EXPECT_TRUE(humanoid.IsDead());
    EXPECT_EQ(boss.HealthPoints(), 4) << "many parts in the blast, one point";
    EXPECT_FALSE(cannon.IsDead()) << "the shooter is far away";
    // A tied bomb that blows up does not count as an arrival at the player, so the level goes on.
    EXPECT_EQ(State(), GameState::Game);
}

TEST_F(RobotsTest, FlyingRobotSwaysSideToSideAndFiresAfterEachSway) {
    FlyRobotController& fly = SpawnKind<FlyRobotController>("Enemies/Fly Robot", {0, 3, 0});
    FlyRobotMoveController& sway = *fly.flyRobotMoveController;
    sway.offset = 2;
    fly.ActivateEnemy(player->transform());
    Engine::Transform& model = sway.transform();
    // Read from the robot's root, while the sway is measured on the model. The dot product below
    // turns the model's shift from its spawn point into a signed distance along this axis.
    const Vector3 right = fly.transform().Right();
    struct Mark {
        double after;
        float side;
    };
    // The times are steps, not moments: the marks are reached at 1.25, 3.75 and 5 s. The way from
    // 2 to -2 is twice as long as the one from the middle and takes twice the time.
    for (const Mark m : {Mark{1.25, 2}, Mark{2.5, -2}, Mark{1.25, 0}}) {
        Run(m.after);
        EXPECT_NEAR(Vector3::Dot(model.Position() - Vector3{0, 3, 0}, right), m.side, 0.1f) << m.after;
    }
    EXPECT_FALSE(fly.IsActive()) << "a flying robot never reports itself active";
    Run(1.2);
    EXPECT_EQ(Bombs().size(), 1u) << "the attack clip fires a bomb";
    EXPECT_TRUE(sway.IsMoving()) << "and the next sway starts with the shot";
}

TEST_F(RobotsTest, AnyRopeKillsAFlyingRobotAtOnceAndItsBombGoesWithIt) {
    FlyRobotController& fly = SpawnKind<FlyRobotController>("Enemies/Fly Robot", {0, 3, 0});
    fly.ActivateEnemy(player->transform());
    // Longer than one sway of five seconds and the attack that follows it, so that exactly one
    // bomb is in the air.
    Run(6.5);
    ASSERT_EQ(Bombs().size(), 1u);
    fly.SetDamage();
    // A second killing call in the same frame; the single session death checked at the end shows
    // that it was not counted again.
    fly.Activate(1);
    EXPECT_TRUE(fly.IsDead());
    EXPECT_FALSE(fly.gameObject().ActiveSelf()) << "hidden in the same frame";
    Run(0.05);
    EXPECT_TRUE(Bombs().empty());
    EXPECT_EQ(sessionDeaths.size(), 1u);
}

TEST_F(RobotsTest, ReviveKillsSpidersAndFlyingRobotsEverywhereAndActiveMechsAndCannons) {
    SpiderRobotController& sleepingSpider =
        SpawnKind<SpiderRobotController>("Enemies/Spider Robot", {-4, 0, 4});
    FlyRobotController& sleepingFly = SpawnKind<FlyRobotController>("Enemies/Fly Robot", {4, 3, 4});
    MechRobotController& sleepingMech = SpawnKind<MechRobotController>("Enemies/Mech Robot", {0, 0, 8});
    CanonRobotController& cannon = SpawnKind<CanonRobotController>("Enemies/Cannon Robot", {-4, 0, 8});
    cannon.ActivateEnemy(player->transform());
    // No frame runs between this and the checks, so the deaths have to happen within the call. Of
    // the four robots the cannon alone was woken, which sets apart the kinds that a revive kills
    // even asleep.
    Scripts::Game::Managers::GameManager::ReviveAction();
    EXPECT_TRUE(sleepingSpider.IsDead());
    EXPECT_TRUE(sleepingFly.IsDead());
    EXPECT_TRUE(cannon.IsDead());
    EXPECT_FALSE(sleepingMech.IsDead()) << "a mech not yet woken stays";
}

TEST_F(RobotsTest, ASpiderOnAHiddenPlatformDiesOfAReviveWithoutAWord) {
    SpiderRobotController& hidden = SpawnKind<SpiderRobotController>("Enemies/Spider Robot", {-4, 0, 4});
    // Lets the spider run its first frames while it is still active, so that it is set up before
    // its node is hidden.
    Run(0.1);
    hidden.gameObject().SetActive(false);  // its platform is not shown yet
    Base::Log::StartCapture();
    Scripts::Game::Managers::GameManager::ReviveAction();
    // Still inside the capture, so that messages from work put off to the next frames are
    // collected too.
    Run(0.1);
    const std::vector<std::string> lines = Base::Log::StopCapture();
    EXPECT_TRUE(hidden.IsDead());
    // Other log lines are allowed; what must not appear is a complaint about something that could
    // not be started on the inactive node.
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("could not be started"), std::string::npos) << line;
}

}  // namespace
}  // namespace Vantle::Testing
