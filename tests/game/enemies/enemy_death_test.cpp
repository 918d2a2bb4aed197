// The humanoid's contract, its ragdoll and its death: what kills it, what it ignores once dead,
// and in which order a death is told.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "game/enemies/body_controller.h"
#include "game/enemies/effects/body_tint.h"
#include "game/enemies/physic_controller.h"
#include "game/preview/preview_special_skin_reward.h"
#include "game/session/game_data_manager.h"
#include "game/session/game_manager.h"
#include "game/session/special_enemy_skin_data.h"
#include "tests/game/enemies/enemy_scene.h"

namespace Vantle::Testing {
namespace {

using Scripts::Game::Controllers::Enemy::BodyTint;

using Engine::Vector3;
using Scripts::Game::Controllers::Enemy::BodyController;
using Scripts::Game::Controllers::Enemy::EnemyController;
using Scripts::Game::Controllers::Enemy::IEnemy;
using Scripts::Game::Controllers::Enemy::PhysicController;

// The accessors are public so that the functions in a LostCase, which receive the fixture only as
// a reference, can reach the scene and the model through it.
class EnemyDeathTest : public EnemyScene {
public:
    PhysicController& Physic(EnemyController& e) { return *e.physicController; }
    Engine::Transform& Model(EnemyController& e) { return *e.Transform().Find("Model"); }
    Engine::GameObject& Floor() { return *floor; }
    Engine::GameObject& Camera() { return *camera; }
};

TEST_F(EnemyDeathTest, TemplateBuildsARagdollOfElevenBonesDressedAsBodyParts) {
    EnemyController& enemy = SpawnHumanoid({0, 0, 0});
    PhysicController& physic = Physic(enemy);
    ASSERT_EQ(physic.RigidBodies.size(), 11u);
    EXPECT_EQ(physic.RopeRigidBodies.size(), 11u);
    // One joint fewer than there are bones: each bone but the root hangs from one other.
    EXPECT_EQ(physic.CharacterJoints.size(), 10u);
    // The main body comes first in the list. The blast test depends on this order when it starts
    // at index 1 to leave out the pelvis.
    EXPECT_EQ(physic.RigidBodies.front().Get(), enemy.MainRigidBody());
    for (const auto& body : physic.RigidBodies) {
        EXPECT_FLOAT_EQ(body->Mass(), 1);
        // Until the ragdoll is activated, the bodies must not answer to forces.
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_TRUE(body->gameObject().CompareTag("Enemy"));
        auto* part = body->gameObject().GetComponent<BodyController>();
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->Enemy(), static_cast<IEnemy*>(&enemy));
    }
    EXPECT_FALSE(enemy.PhysicIsActive());
    EXPECT_FALSE(enemy.IsActive());
}

// Where the ragdoll ends up, and when the half-second check must find it lost.
struct LostCase {
    const char* name;
    // Called right after the ragdoll is activated, so the displacement is in place before the
    // first check.
    std::function<void(EnemyDeathTest&, EnemyController&)> displace;
    // Seconds after activation by which the enemy must be dead, set a little past the half-second
    // check.
    double deadAt;
};

TEST_F(EnemyDeathTest, RagdollThrownFarFallenOrOutOfViewDiesAtTheNextCheck) {
    // A level above two, so that the three-second death of the first levels cannot be what kills
    // the enemy here.
    SetLevel(5);
    const std::vector<LostCase> cases = {
        {"knocked 7.5 units away, still in view",
         [](EnemyDeathTest& t, EnemyController& e) {
             // Moves the model and leaves the enemy's own object where it was, so the distance
             // between them grows. The first case starts at x = -6 and so ends near 1.5, well
             // within view.
             t.Model(e).Translate({7.5f, 0, 0});
         },
         0.55},
        {"sunk below the platform", [](EnemyDeathTest& t, EnemyController&) { t.Floor().SetActive(false); },
         0.55},
        {"out of the camera's view",
         [](EnemyDeathTest& t, EnemyController&) {
             t.Camera().transform().SetEulerAngles({0, 180, 0});
         },
         0.55},
    };
    float x = -6;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the case before did to the floor, the camera and the count of deaths;
        // otherwise a later enemy could die of an earlier case's cause.
        floor->SetActive(true);
        camera->transform().SetEulerAngles({0, 0, 0});
        sessionDeaths.clear();
        EnemyController& enemy = SpawnHumanoid({x, 0, 0});
        x += 6;
        enemy.ActivatePhysic();
        c.displace(*this, enemy);
        // Stops just short of the half-second check, which shows that being lost does not kill at
        // once; the remaining 0.1 s then carries the run past it.
        Run(0.45);
        EXPECT_FALSE(enemy.IsDead());
        Run(c.deadAt - 0.45);
        EXPECT_TRUE(enemy.IsDead());
        EXPECT_EQ(sessionDeaths.size(), 1u);
    }
}

TEST_F(EnemyDeathTest, RagdollInViewOnItsPlatformLivesOnAfterLevelTwo) {
    SetLevel(3);
    EnemyController& enemy = SpawnHumanoid({0, 0, 0});
    enemy.ActivatePhysic();
    // Twice the three seconds that would be fatal on levels one and two.
    Run(6);
    EXPECT_FALSE(enemy.IsDead());
    EXPECT_TRUE(enemy.PhysicIsActive());
}

TEST_F(EnemyDeathTest, OnLevelsOneAndTwoARagdollDiesThreeSecondsAfterTheFirstKnockOver) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        SetLevel(level);
        // Sets the two enemies apart, at x = -1.5 for level one and 1.5 for level two, since the
        // first is still in the scene when the second spawns.
        EnemyController& enemy = SpawnHumanoid({level * 3.0f - 4.5f, 0, 0});
        enemy.ActivatePhysic();
        Run(1);
        enemy.ActivatePhysic();  // a second knock-over neither restarts the check nor moves its start
        // Brings the total to 2.9 s since the first knock-over, and the next step to 3.1 s. Had
        // the second call restarted the count, death would be due only at 4 s and the last check
        // would fail.
        Run(1.9);
        EXPECT_FALSE(enemy.IsDead());
        Run(0.2);
        EXPECT_TRUE(enemy.IsDead());
    }
}

TEST_F(EnemyDeathTest, DeactivatedRagdollRestartsOneCheckFromItsNewStart) {
    SetLevel(1);
    EnemyController& enemy = SpawnHumanoid({0, 0, 0});
    PhysicController& physic = Physic(enemy);
    physic.ActivatePhysic();
    Run(2);
    physic.DeactivatePhysic();
    EXPECT_TRUE(enemy.MainRigidBody()->IsKinematic());
    // Four seconds have now passed since the first activation, so the enemy is alive only if
    // deactivating stopped the first check.
    Run(2);
    EXPECT_FALSE(enemy.IsDead());
    physic.ActivatePhysic();
    // The count starts anew from the second activation: alive at 2.9 s, dead at 3.1 s. The two
    // seconds spent as a ragdoll earlier are not carried over.
    Run(2.9);
    EXPECT_FALSE(enemy.IsDead());
    Run(0.2);
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_EQ(sessionDeaths.size(), 1u);
}

// A sequence of hits and the expected outcome.
struct HitsCase {
    const char* name;
    std::vector<std::pair<char, int>> hits;  // 'r' rope activation, 's' shock
    bool dead;
    int count;
};

TEST_F(EnemyDeathTest, HitsKillWhenTheirCountPassesThree) {
    // The limit is passed at four, but the count alone does not decide. Four shocks of 2 bring it
    // to 8 and the enemy lives, while a rope of 1 after them makes 9 and kills. A single shock of
    // 4 kills by itself.
    const std::vector<HitsCase> cases = {
        {"one rope of damage 4", {{'r', 4}}, true, 4},
        {"one rope of damage 3", {{'r', 3}}, false, 3},
        {"two ropes of damage 2", {{'r', 2}, {'r', 2}}, true, 4},
        {"shock 2 then rope 2", {{'s', 2}, {'r', 2}}, true, 4},
        {"four shocks of 2", {{'s', 2}, {'s', 2}, {'s', 2}, {'s', 2}}, false, 8},
        {"four shocks of 2 then a rope of 1", {{'s', 2}, {'s', 2}, {'s', 2}, {'s', 2}, {'r', 1}}, true, 9},
        {"a shock of 4", {{'s', 4}}, true, 4},
    };
    float x = -9;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyController& enemy = SpawnHumanoid({x, 0, 0});
        x += 3;
        // Calls the enemy directly with no time run in between, so the outcome rests on the hits
        // alone and not on a ragdoll check.
        for (auto [kind, n] : c.hits) kind == 'r' ? enemy.Activate(n) : enemy.ActivateShock(n);
        EXPECT_EQ(enemy.IsDead(), c.dead);
        EXPECT_EQ(enemy.HitCount(), c.count);
    }
}

TEST_F(EnemyDeathTest, FirstRopeMakesARagdollAndSecondKills) {
    EnemyController& enemy = SpawnHumanoid({0, 0, 0});
    // Two hits stay within the limit of three, so this only knocks the enemy over; the second rope
    // makes four.
    enemy.Activate(2);
    EXPECT_TRUE(enemy.PhysicIsActive());
    EXPECT_FALSE(enemy.IsDead());
    enemy.Activate(2);
    EXPECT_TRUE(enemy.IsDead());
}

TEST_F(EnemyDeathTest, DeathTellsTheSessionThenTheSubscribersThenLetsTheRopesGo) {
    EnemyController& enemy = SpawnHumanoid({0, 0, 0});
    std::vector<std::string> order;
    Scripts::Game::Managers::GameManager::EnemyDieAction += [&](bool) { order.push_back("session"); };
    // The checks sit inside the callback because they concern the state at the moment subscribers
    // are told, which could look different once SetDamage has returned.
    enemy.AddEnemyDie([&](IEnemy& dying) {
        // The session has counted the death and the enemy already reports it.
        EXPECT_EQ(sessionDeaths.size(), 1u);
        EXPECT_TRUE(dying.IsDead());
        EXPECT_FALSE(dying.IsActive());
        order.push_back("enemy die");
    });
    enemy.AddRemoveRopesAction([&] { order.push_back("ropes"); });
    // The whole death is told within this call: the order is compared straight afterwards, with no
    // time run.
    enemy.SetDamage();
    EXPECT_EQ(order, (std::vector<std::string>{"session", "enemy die", "ropes"}));
    EXPECT_TRUE(enemy.PhysicIsActive());
    // Death also takes the ragdoll's joints away, so the bones are no longer held together.
    EXPECT_TRUE(Physic(enemy).CharacterJoints.empty());

    Run(1.9);
    EXPECT_TRUE(enemy.gameObject().ActiveSelf());
    // Adds up to 5.1 s after death, so the body must vanish somewhere between 1.9 s and then.
    Run(3.2);
    EXPECT_FALSE(enemy.gameObject().ActiveSelf());  // hidden, not destroyed
}

TEST_F(EnemyDeathTest, DeathBlastThrowsEveryBoneButThePelvisAwayFromIt) {
    EnemyController& enemy = SpawnHumanoid({0, 0, 0});
    enemy.SetDamage();
    PhysicController& physic = Physic(enemy);
    const Vector3 pelvis = enemy.MainRigidBody()->Position();
    // Velocities are read before any time runs, so they are the blast's own, not yet changed by a
    // physics step.
    EXPECT_EQ(enemy.MainRigidBody()->Velocity(), Vector3::Zero());
    for (std::size_t i = 1; i < physic.RigidBodies.size(); ++i) {
        Engine::Rigidbody& body = *physic.RigidBodies[i];
        // The direction from the pelvis to the bone. For the pelvis itself it would have no
        // length, which is why the loop leaves index 0 out.
        const Vector3 away = (body.Position() - pelvis).Normalized();
        const float speed = body.Velocity().Magnitude();
        EXPECT_GE(speed, 2 - 1e-3f) << body.Name();
        EXPECT_LE(speed, 5 + 1e-3f) << body.Name();
        // Two unit vectors have a dot product of 1 only when they point the same way, so this
        // checks direction apart from speed.
        EXPECT_NEAR(Vector3::Dot(body.Velocity().Normalized(), away), 1, 1e-3f) << body.Name();
    }
}

TEST_F(EnemyDeathTest, DeadEnemyIgnoresEveryOperationAndDiesOnce) {
    EnemyController& enemy = SpawnHumanoid({0, 0, 0});
    int dies = 0, ropes = 0;
    enemy.AddEnemyDie([&](IEnemy&) { ++dies; });
    enemy.SetDamage();
    // Subscribed after the death on purpose: a later call that let the ropes go again would raise
    // the count from zero.
    enemy.AddRemoveRopesAction([&] { ++ropes; });
    // Taken after the fatal blow, so that the hits of 5 below would show if a dead enemy still
    // counted them.
    const int count = enemy.HitCount();
    enemy.Activate(5);
    enemy.ActivatePhysic();
    enemy.ActivateFire();
    enemy.DeactivateFire();
    enemy.ActivateElectric();
    enemy.ActivateShock(5);
    enemy.ActivateDeadlyShock();
    enemy.DeactivateDeadlyShock();
    enemy.ActivateIce();
    enemy.SetDamage();
    enemy.SetElectricDamage();
    enemy.ConnectWithTrampoline({0, 1, 0});
    Physic(enemy).DeactivatePhysic();
    Physic(enemy).ActivatePhysic();  // the death check's verdict arrives after death too
    // Long enough for both the half-second and the three-second check to have come and gone.
    Run(6);
    EXPECT_EQ(dies, 1);
    EXPECT_EQ(sessionDeaths.size(), 1u);
    EXPECT_EQ(ropes, 0);
    EXPECT_EQ(enemy.HitCount(), count);
}

TEST_F(EnemyDeathTest, BodyPartsReactToDeadlyContactsOnlyOnceTheEnemyIsAwake) {
    SetLevel(5);
    // The box needs the tag to be deadly, a collider to touch the body parts and a rigidbody to
    // fall onto them.
    auto dropDeadlyBox = [&](Vector3 at) {
        Engine::GameObject* box = Engine::GameObject::Create("Saw", &platform->transform());
        box->SetTag("Deadly");
        box->transform().SetPosition(at);
        box->AddComponent<Engine::BoxCollider>()->SetSize({0.6f, 0.3f, 0.6f});
        box->AddComponent<Engine::Rigidbody>();
    };
    Engine::GameObject* player = Engine::GameObject::Create("Player");
    player->transform().SetPosition({0, 0, -6});
    EnemyController& sleeping = SpawnHumanoid({-2, 0, 0});
    auto& awake = SpawnStanding({2, 0, 0});
    // The only difference that should matter between the two enemies: this one is woken, the other
    // is left asleep.
    awake.ActivateEnemy(player->transform());
    // Each box starts 2.5 units above its own enemy, and the enemies stand four units apart, so
    // neither box is meant for the other.
    dropDeadlyBox(sleeping.Transform().Position() + Vector3{0, 2.5f, 0});
    dropDeadlyBox(awake.Transform().Position() + Vector3{0, 2.5f, 0});
    Run(1.5);
    EXPECT_FALSE(sleeping.IsDead());
    EXPECT_TRUE(awake.IsDead());
    sleeping.Activate(4);  // rope hits count before the enemy is woken
    EXPECT_TRUE(sleeping.IsDead());
}

TEST_F(EnemyDeathTest, AHumanoidWearsASpecialSkinOnItsBodyAndItsDeadLookOnceDead) {
    using Scripts::Game::Managers::GameDataManager;
    SetLevel(5);
    GameDataManager::Initialize();
    // The body's one skinned renderer; its head and hands keep the figure's own colours.
    const auto body = [](EnemyController& e) -> const Engine::Texture* {
        auto* r = e.Transform().Find("Model")->gameObject().GetComponent<Engine::SkinnedMeshRenderer>();
        return r ? r->material().MainTexture() : nullptr;
    };
    // Spawned before any skin is won, to show later that an enemy already standing can change its
    // look.
    EnemyController& plain = SpawnHumanoid({-3, 0, 0});
    EXPECT_EQ(body(plain), nullptr) << "no skin and no location: the body keeps its colour";

    GameDataManager::ActivateSpecialEnemySkin();  // won on the wheel while the enemy stands there
    const int skin = GameDataManager::CurrentSpecialEnemySkinIndex();
    // Has to stop the test on a negative index: cast to size_t it would become a huge number and
    // at() would throw.
    ASSERT_GE(skin, 0);
    const auto& looks = GameDataManager::SpecialEnemySkins()
                            .at(static_cast<std::size_t>(skin))
                            ->GetTextureDataByType(Scripts::Game::Data::EnemyType::Default);
    // Winning the skin is not enough for enemies already in the scene; this call makes them put it
    // on. The one spawned below needs no such call.
    Scripts::Game::Preview::PreviewSpecialSkinReward::ActivateSpecialEnemySkinAction();
    EXPECT_EQ(body(plain), looks.alie.Get()) << "the body wears it at once";

    EnemyController& dressed = SpawnHumanoid({3, 0, 0});
    EXPECT_EQ(body(dressed), looks.alie.Get()) << "a new enemy comes dressed";
    dressed.ActivatePhysic();
    // With no floor the ragdoll falls, and 0.6 s takes it past the half-second check that finds it
    // lost.
    Floor().SetActive(false);
    Run(0.6);
    ASSERT_TRUE(dressed.IsDead());
    EXPECT_EQ(body(dressed), looks.dead.Get()) << "dead, it shows the skin's dead look";
    // Its own colours (skin, hair, shoes) darken with the clothes, so the whole figure reads dead.
    const auto* figure =
        dressed.Transform().Find("Model")->gameObject().GetComponent<Engine::SkinnedMeshRenderer>();
    const Engine::Color tint = figure->OwnColorTint();
    EXPECT_EQ(tint, BodyTint::DeadTint(looks.alie.Get(), looks.dead.Get()));
    // White adds up to 3 over the three channels, so this asks for an average below 0.8.
    EXPECT_LT(tint.r + tint.g + tint.b, 2.4f) << "darker than the living figure";
}

TEST(DeadTintTest, TheDeadTexturesMeanOverTheLivingOnesBrightness) {
    const Engine::Texture living(1, 2, {255, 255, 255, 255, 0, 0, 0, 255});  // grey on average
    const Engine::Texture dead(1, 1, {51, 102, 255, 255});
    // The living pixels, one white and one black, average 0.5. The dead pixel is (0.2, 0.4, 1),
    // and divided by 0.5 it gives 0.4, 0.8 and 2, the last of which is cut to 1.
    const Engine::Color tint = BodyTint::DeadTint(&living, &dead);
    EXPECT_NEAR(tint.r, 0.4f, 1e-3f);
    EXPECT_NEAR(tint.g, 0.8f, 1e-3f);
    EXPECT_FLOAT_EQ(tint.b, 1) << "at most 1";
    EXPECT_NEAR(BodyTint::DeadTint(nullptr, &dead).g, 0.4f, 1e-3f) << "no living texture: the dead mean";
    // Without a dead texture the tint is white, which leaves the figure's colours as they are.
    EXPECT_EQ(BodyTint::DeadTint(&living, nullptr), BodyTint::White);
}

}  // namespace
}  // namespace Vantle::Testing
