// The shooter: which taps shoot, how two taps make one rope, the tutorial's acceptance of levels 1
// and 2, and what happens to a rope still pending.
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/input/pointer.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "framework/core/game_state_manager.h"
#include "framework/core/pubsub/pub_sub_manager.h"
#include "game/bootstrap/register_types.h"
#include "game/player/end_of_rope_controller.h"
#include "game/player/player_shoot_controller.h"
#include "game/player/ropes_manager.h"
#include "game/player/special_rope_electric.h"
#include "game/player/tutorial_manager.h"
#include "game/preview/preview_special_skin_reward.h"
#include "game/session/game_data_manager.h"
#include "tests/game/player/player_fixture.h"

namespace Vantle::Testing {
namespace {

using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;
using Scripts::Game::SpecialRopeSetEvent;
using Scripts::Game::Controllers::Player::PlayerShootController;
using Scripts::Game::Controllers::Player::SpecialRopeElectric;
using Scripts::Game::Managers::GameDataManager;
using Scripts::Game::Managers::RopesManager;
using Scripts::Game::Managers::TutorialManager;
using Scripts::Game::Preview::PreviewSpecialSkinReward;
using Tolvar::Scripts::Systems::GameStateSystem::GameState;
using Tolvar::Scripts::Systems::GameStateSystem::GameStateManager;
using Tolvar::Scripts::Systems::PubSubSystem::PubSubManager;

/// A camera at the origin looking along +z, the hand just below it, an "Enemy" straight ahead, a
/// "Deadly" hazard to the right and a plain wall to the left.
class ShootTest : public PlayerTest {
protected:
    // The order matters: the shooter needs the camera, the hand, the rope manager and the
    // tutorial, so its character is built last.
    ShootTest() {
        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(Engine::Camera::MainCameraTag);
        camera = cameraObject->AddComponent<Engine::Camera>();
        Box("Enemy", {0, 0, 8}, {2, 2, 1}, "Enemy");
        Box("Saw", {5, 0, 8}, {2, 2, 1}, "Deadly");
        Box("Wall", {-5, 0, 8}, {2, 2, 1});
        hand = Engine::GameObject::Create("Hand");
        hand->transform().SetPosition({0, -1, 0});
        ropes = Engine::GameObject::Create("Ropes");
        manager = ropes->AddComponent<RopesManager>();

        auto* tutorialObject = Engine::GameObject::Create("Tutorial");
        panel1 = Engine::GameObject::Create("Panel 1", &tutorialObject->transform());
        panel2 = Engine::GameObject::Create("Panel 2", &tutorialObject->transform());
        tutorial = tutorialObject->AddComponent<TutorialManager>();
        tutorial->SetUp(&panel1->transform(), {&panel2->transform()});
        tutorial->ResetPanels();

        auto* character = Engine::GameObject::Create("Character");
        // Kept inactive while the shooter is added and given its references, so that they are in
        // place when the character becomes active.
        character->SetActive(false);
        shooter = character->AddComponent<PlayerShootController>();
        // The template comes from the base fixture, which has made it before this constructor
        // runs. The ropes object is passed as a transform of its own beside its manager, and the
        // warm-up rope appears under it.
        shooter->SetUp({manager, &hand->transform(), &ropes->transform(), RopeTemplate(), nullptr});
        character->SetActive(true);
        shooter->Initialize(tutorial);
    }

    RopeController* RopeTemplate() const { return ropeTemplate->GetComponent<RopeController>(); }
    Vector2 ScreenOf(Vector3 world) const {
        Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Sets up what a tap needs: a level, which decides whether the tutorial has a say, then the
    // Game state and the permission to shoot.
    void Play(int level) {
        SetLevel(level);
        GameStateManager::SetCurrentState(GameState::Game);
        shooter->SetCanShoot(true);
    }

    Engine::Camera* camera = nullptr;
    Engine::GameObject* hand = nullptr;
    Engine::GameObject* ropes = nullptr;
    Engine::GameObject* panel1 = nullptr;
    Engine::GameObject* panel2 = nullptr;
    RopesManager* manager = nullptr;
    TutorialManager* tutorial = nullptr;
    PlayerShootController* shooter = nullptr;
    // These aim points are the middles of the front faces: the boxes are 1 deep around z = 8, so
    // the faces are at 8 - 0.5 = 7.5.
    const Vector3 enemy{0, 0, 7.5f};
    const Vector3 saw{5, 0, 7.5f};
    const Vector3 wall{-5, 0, 7.5f};
};

TEST_F(ShootTest, TapsShootOnlyInTheGameStateWhileShootingIsAllowed) {
    SetLevel(3);
    struct Case {
        GameState state;
        bool canShoot;
        bool shoots;
    } cases[] = {{GameState::Menu, true, false},
                 {GameState::LevelFailed, true, false},
                 {GameState::Game, false, false},
                 {GameState::Game, true, true}};
    // The one case that shoots comes last, because it leaves a pending rope behind and the others
    // expect none.
    for (const Case& c : cases) {
        GameStateManager::SetCurrentState(c.state);
        shooter->SetCanShoot(c.canShoot);
        shooter->Tap(ScreenOf(enemy));
        EXPECT_EQ(shooter->CurrentRope() != nullptr, c.shoots) << static_cast<int>(c.state) << c.canShoot;
    }
}

TEST_F(ShootTest, TwoTapsShootBothEndsOfOneRopeAndTheThirdStartsANewOne) {
    Play(3);
    shooter->Tap(ScreenOf(enemy));
    // Held in a Ref of its own, since the shooter lets go of the rope after the second tap.
    Ref<RopeController> first = shooter->CurrentRope();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ShooCount(), 1);
    EXPECT_EQ(first->SpawnTarget(), &hand->transform());
    EXPECT_EQ(first->RopesManager(), manager);
    shooter->Tap(ScreenOf(wall));
    EXPECT_EQ(first->ShooCount(), 2);
    // CurrentRope is only the rope that still has an end to shoot. With both ends on their way it
    // is null, although the rope itself lives on.
    EXPECT_EQ(shooter->CurrentRope(), nullptr);
    shooter->Tap(ScreenOf(saw));
    ASSERT_NE(shooter->CurrentRope(), nullptr);
    EXPECT_NE(shooter->CurrentRope(), first.Get());

    ASSERT_TRUE(RunUntil([&] { return first->HitCount() == 2; }, 60));
    // Only the connected rope is listed. The one begun by the third tap has a single end shot and
    // does not count yet.
    ASSERT_EQ(manager->Ropes().size(), 1u);
    EXPECT_EQ(manager->Ropes().front(), first.Get());
}

TEST_F(ShootTest, TapIntoEmptySpaceAimsTenUnitsDeep) {
    Play(3);
    const Vector2 sky{270, 900};
    // The z of the screen point is the depth in front of the camera, so this is the spot that a
    // tap hitting nothing should aim at.
    const Vector3 aim = camera->ScreenToWorldPoint({sky.x, sky.y, PlayerShootController::MissAimDepth});
    shooter->Tap(sky);
    Ref<RopeController> rope = shooter->CurrentRope();
    ASSERT_TRUE(rope);
    // Six frames are a tenth of a second, well before the half-second flight would end and take
    // the rope away.
    loop.RunFrames(6);
    const Vector3 flown =
        rope->EndOfRopeControllerFirst()->transform().Position() - hand->transform().Position();
    const Vector3 wanted = (aim - hand->transform().Position()).Normalized();
    // The dot product of two unit vectors is 1 only when they point the same way, so this checks
    // the direction whatever distance was flown.
    EXPECT_NEAR(Vector3::Dot(flown.Normalized(), wanted), 1, 1e-4);
}

TEST_F(ShootTest, PressesOfThePointerReachTheShooterInTheirFrame) {
    Play(3);
    Engine::Pointer::Press(ScreenOf(enemy));
    // A press only waits in the queue; the shooter sees it when the next frame runs.
    EXPECT_EQ(shooter->CurrentRope(), nullptr);
    loop.Frame();
    Ref<RopeController> rope = shooter->CurrentRope();
    ASSERT_TRUE(rope);
    loop.Frame();  // a press belongs to one frame only
    // A press handled twice would have shot the second end and made this 2.
    EXPECT_EQ(rope->ShooCount(), 1);
    EXPECT_EQ(Engine::Pointer::PendingCount(), 0u);
}

TEST_F(ShootTest, TutorialAcceptsAnEnemyThenAHazardAndNothingElse) {
    Play(1);
    // The first step wants an enemy. The wall and the hazard are refused without making a rope or
    // counting a shot.
    shooter->Tap(ScreenOf(wall));
    shooter->Tap(ScreenOf(saw));
    EXPECT_EQ(shooter->CurrentRope(), nullptr);
    EXPECT_EQ(shooter->ShootCount(), 0);

    shooter->Tap(ScreenOf(enemy));
    Ref<RopeController> rope = shooter->CurrentRope();
    ASSERT_TRUE(rope);
    EXPECT_EQ(shooter->ShootCount(), 1);
    // The enemy shot has not reported back yet: the hazard waits.
    shooter->Tap(ScreenOf(saw));
    EXPECT_EQ(rope->ShooCount(), 1);

    // WaitHit holds from an accepted tap until the result of that shot arrives, and no other tap
    // is accepted in between.
    ASSERT_TRUE(RunUntil([&] { return !shooter->WaitHit(); }, 60));
    EXPECT_EQ(tutorial->Step(), 1);
    EXPECT_FALSE(panel1->ActiveSelf());
    EXPECT_TRUE(panel2->ActiveSelf());

    shooter->Tap(ScreenOf(saw));
    // The hazard takes the second end of the same rope, so the lesson ties the enemy to the saw.
    EXPECT_EQ(rope->ShooCount(), 2);
    ASSERT_TRUE(RunUntil([&] { return !shooter->WaitHit(); }, 60));
    EXPECT_EQ(tutorial->Step(), 2);
    EXPECT_FALSE(panel2->ActiveSelf());

    // With both steps done the tutorial accepts no further shot, not even at the enemy that was
    // right at first.
    shooter->Tap(ScreenOf(enemy));
    EXPECT_EQ(shooter->CurrentRope(), nullptr);
}

TEST_F(ShootTest, TutorialMissResetsTheLessonAndDropsOnlyAPendingRope) {
    Play(2);
    shooter->Tap(ScreenOf(enemy));
    Ref<RopeController> pending = shooter->CurrentRope();
    // The results are passed in by hand as the tag of the object struck. No frame runs in this
    // test, so no real flight can report in between.
    shooter->Hit("Untagged");  // the first end stuck to something else
    EXPECT_EQ(shooter->ShootCount(), 0);
    EXPECT_FALSE(shooter->WaitHit());
    EXPECT_TRUE(pending->IsDestroyed());
    EXPECT_TRUE(panel1->ActiveSelf());

    // The lesson is back at its first step, so the enemy is accepted again. This time the hit is
    // reported as right, which opens the way for the hazard.
    shooter->Tap(ScreenOf(enemy));
    shooter->Hit("Enemy");
    shooter->Tap(ScreenOf(saw));
    EXPECT_EQ(shooter->CurrentRope(), nullptr);  // both ends shot: no longer pending
    shooter->Hit("Untagged");                    // the second end missed the hazard
    EXPECT_EQ(shooter->ShootCount(), 0);
    EXPECT_EQ(tutorial->Step(), 0);

    shooter->Hit("");  // a flight without a hit
    EXPECT_EQ(shooter->ShootCount(), 0);
    EXPECT_TRUE(panel1->ActiveSelf());
}

TEST_F(ShootTest, FlightWithoutAHitInTheTutorialResetsTheLesson) {
    Play(1);
    shooter->Tap(ScreenOf(enemy));
    Ref<RopeController> rope = shooter->CurrentRope();
    // Removed only after the tap was accepted: the end flies to where the enemy stood and finds
    // nothing there.
    Engine::DestroyImmediate(Engine::GameObject::Find("Enemy"));
    // The flight ends after about 30 frames and the rope is gone two frames later, so 60 are
    // enough.
    ASSERT_TRUE(RunUntil([&] { return !rope; }, 60));
    EXPECT_EQ(shooter->ShootCount(), 0);
    EXPECT_FALSE(shooter->WaitHit());
    EXPECT_TRUE(panel1->ActiveSelf());
}

TEST_F(ShootTest, PendingRopeGoesWhenShootingStopsOrPlayRestarts) {
    Play(3);
    shooter->Tap(ScreenOf(enemy));
    Ref<RopeController> first = shooter->CurrentRope();
    shooter->SetCanShoot(false);
    // Withdrawing the permission is seen to take effect once a frame has run; two more frames then
    // remove the rope.
    loop.Frame();
    EXPECT_TRUE(first->IsDestroyed());
    loop.RunFrames(2);
    EXPECT_FALSE(first);

    shooter->SetCanShoot(true);
    shooter->Tap(ScreenOf(enemy));
    Ref<RopeController> second = shooter->CurrentRope();
    GameStateManager::SetCurrentState(GameState::LevelFailed);
    // No frame runs between the tap and the check below, so the state changes alone must have
    // dropped the pending rope.
    GameStateManager::SetCurrentState(GameState::Game);
    EXPECT_TRUE(second->IsDestroyed());
}

TEST_F(ShootTest, WarmUpRopeIsMadeAtCreationAndGoesByItself) {
    auto made = ropes->transform().ChildCount();
    // The test has neither tapped nor run a frame, so this child was made while the fixture was
    // being set up.
    ASSERT_EQ(made, 1);
    Ref<RopeController> warmUp = ropes->transform().GetChild(0)->gameObject().GetComponent<RopeController>();
    ASSERT_TRUE(warmUp);
    // Both ends are already shot, so no later tap can take this rope for a pending one. Having no
    // manager, it does not use up a place under the cap either.
    EXPECT_EQ(warmUp->ShooCount(), 2);
    EXPECT_EQ(warmUp->RopesManager(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return !warmUp; }, 60));
}

TEST_F(ShootTest, ConsoleAndSkinRewardChooseTheRopeOfTheNextTap) {
    Play(3);
    Scripts::Game::RegisterTypes();
    // Comes after Play, whose SetLevel resets the game data.
    GameDataManager::Initialize();  // the special rope skins, none in use
    ASSERT_EQ(GameDataManager::SpecialRopeSkins().size(), 4u);
    shooter->CheckRope();
    EXPECT_EQ(shooter->CurrentRopeTemplate(), RopeTemplate());
    // There are four skins and the numbers start at 1, so 0, 5 and -1 fall just outside and leave
    // the plain template in place.
    for (int outside : {0, 5, -1}) {
        PubSubManager::Publish(SpecialRopeSetEvent{outside});
        EXPECT_EQ(shooter->CurrentRopeTemplate(), RopeTemplate()) << outside;
    }
    PubSubManager::Publish(SpecialRopeSetEvent{2});
    shooter->Tap(ScreenOf(enemy));
    Ref<RopeController> electric = shooter->CurrentRope();
    ASSERT_TRUE(electric);
    // The kind of rope is told by its component type, since both kinds are held as a
    // RopeController.
    EXPECT_NE(dynamic_cast<SpecialRopeElectric*>(electric.Get()), nullptr);
    // Taking a special rope skin re-reads the skin in use: none, so the next rope is plain again,
    // while the rope already made keeps its kind.
    PreviewSpecialSkinReward::ActivateSpecialRopeSkinAction();
    EXPECT_EQ(shooter->CurrentRopeTemplate(), RopeTemplate());
    EXPECT_NE(dynamic_cast<SpecialRopeElectric*>(electric.Get()), nullptr);
}

}  // namespace
}  // namespace Vantle::Testing
