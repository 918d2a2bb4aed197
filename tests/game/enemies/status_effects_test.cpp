// The five status effects on an enemy: their lethal timers and the guards on them, what putting an
// effect out undoes, the tints and flickers on the body, and the ice stun's rebuilding of the ragdoll.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/electric_arcs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rope/rope_rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "framework/core/audio/audio_manager.h"
#include "game/enemies/effects/body_tint.h"
#include "game/enemies/effects/connect_with_trampoline_controller.h"
#include "game/enemies/effects/electric_controller.h"
#include "game/enemies/effects/electric_flicker.h"
#include "game/enemies/effects/fire_controller.h"
#include "game/enemies/effects/ice_controller.h"
#include "game/enemies/effects/shock_arcs.h"
#include "game/enemies/effects/shock_controller.h"
#include "game/enemies/physic_controller.h"
#include "game/session/game_data_manager.h"
#include "tests/game/enemies/enemy_scene.h"

namespace Vantle::Testing {
namespace {

using Engine::Color;
using Engine::Vector3;
using Scripts::Game::Controllers::Enemy::BodyTint;
using Scripts::Game::Controllers::Enemy::ConnectWithTrampolineController;
using Scripts::Game::Controllers::Enemy::ElectricController;
using Scripts::Game::Controllers::Enemy::ElectricFlicker;
using Scripts::Game::Controllers::Enemy::EnemyController;
using Scripts::Game::Controllers::Enemy::FireController;
using Scripts::Game::Controllers::Enemy::IceController;
using Scripts::Game::Controllers::Enemy::PhysicController;
using Scripts::Game::Controllers::Enemy::ShockArcs;
using Scripts::Game::Controllers::Enemy::ShockController;
using Scripts::Game::Managers::GameDataManager;

// Runs the status effects of an enemy and compares the body's look, its physics and the deaths
// before and after. Timers are first tested on bare objects that carry just the effect's
// component, then on whole humanoids, where effect, ragdoll, particles and materials have to
// agree. Colour checks take the body's colours before the effect starts and later expect those
// colours multiplied by a tint, channel by channel. Time is run to just short of a limit and then
// just past it, so the constants of the effects and the run times depend on each other.
Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

class StatusEffectsTest : public EnemyScene {
protected:
    StatusEffectsTest() {
        SetLevel(5);  // no short tutorial life for the ragdolls
        // The output is reset after the audio system is set up, so that PlayedCount starts from
        // nothing in every test.
        Tolvar::Scripts::Systems::AudioSystem::AudioManager::Initialize();
        Engine::AudioOutput::Reset();
    }

    // Colours and ExpectTint match renderers by index, so they both depend on this order staying
    // the same between two calls on one enemy.
    static std::vector<Engine::Renderer*> Looks(EnemyController& e) {
        return e.Transform().Find("Model")->gameObject().GetComponentsInChildren<Engine::Renderer>(true);
    }
    /// The colour each body renderer shows now, in renderer order.
    static std::vector<Color> Colours(EnemyController& e) {
        std::vector<Color> colours;
        for (Engine::Renderer* look : Looks(e)) colours.push_back(look->material().Color());
        return colours;
    }
    /// Every body renderer shows its untinted colour in `authored` times `tint`.
    static void ExpectTint(EnemyController& e, const std::vector<Color>& authored, Color tint,
                           float tolerance = 1e-4f) {
        const std::vector<Color> now = Colours(e);
        ASSERT_FALSE(now.empty());  // the skinned body
        // Ends the check before the loop indexes both lists, in case an effect added or removed a
        // renderer.
        ASSERT_EQ(authored.size(), now.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            // The tint multiplies the authored colour instead of replacing it: a channel of 0.5
            // under a tint of 0.8 must show 0.4, and white gives back the authored value.
            const Color want = Times(authored[i], tint);
            EXPECT_NEAR(now[i].r, want.r, tolerance);
            EXPECT_NEAR(now[i].g, want.g, tolerance);
            EXPECT_NEAR(now[i].b, want.b, tolerance);
            EXPECT_NEAR(now[i].a, want.a, tolerance);
        }
    }
    static int PlayedCount(const Engine::AudioClip* clip) {
        int count = 0;
        // Matches by clip name and counts full-volume plays alone. A null clip counts as zero, so
        // a sound that failed to load fails an expected count of one instead of passing unnoticed.
        for (const auto& record : Engine::AudioOutput::Played())
            if (clip && record.clip == clip->Name() && record.volume == 1) ++count;
        return count;
    }
};

// A bare component's lethal timer: the start, and how long it takes.
struct TimerCase {
    const char* name;
    // Adds the component to the object, hooks the counter to its death event and returns the
    // function that starts the timer. The counter is held by reference, so it has to outlive a
    // timer that can still run out.
    std::function<std::function<void()>(Engine::GameObject&, int& deaths)> attach;
    double lethal;
};

const std::vector<TimerCase>& TimerCases() {
    // Built once and shared. The cases hold no object or counter of their own; both are handed in
    // on each attach, so the table can be walked again.
    static const std::vector<TimerCase> cases = {
        {"electrocution",
         [](Engine::GameObject& o, int& deaths) -> std::function<void()> {
             auto* c = o.AddComponent<ElectricController>();
             c->AddDie([&deaths] { ++deaths; });
             // Holds the bare component pointer, so it may be called just while the object lives;
             // the test calls it twice to check the guard.
             return [c] { c->ActivateElectric(); };
         },
         ElectricController::Time},
        {"burning",
         [](Engine::GameObject& o, int& deaths) -> std::function<void()> {
             auto* c = o.AddComponent<FireController>();
             c->AddDie([&deaths] { ++deaths; });
             return [c] { c->ActivateFire(); };
         },
         FireController::Time},
        {"trampoline bounce",
         [](Engine::GameObject& o, int& deaths) -> std::function<void()> {
             auto* c = o.AddComponent<ConnectWithTrampolineController>();
             c->AddDie([&deaths] { ++deaths; });
             return [c] { c->ConnectWithTrampoline({0, 1, 0}); };
         },
         ConnectWithTrampolineController::Time},
    };
    return cases;
}

TEST_F(StatusEffectsTest, LethalTimersKillOnceAtTheirTimeAndASecondStartDoesNotRestartThem) {
    // The cases take their times from these same constants, so a changed constant would move the
    // timer and the checks together and go unseen. Pinning the values here prevents that.
    EXPECT_FLOAT_EQ(ElectricController::Time, 0.5f);
    EXPECT_FLOAT_EQ(FireController::Time, 2);
    EXPECT_FLOAT_EQ(ConnectWithTrampolineController::Time, 0.5f);
    for (const auto& c : TimerCases()) {
        SCOPED_TRACE(c.name);
        int deaths = 0;
        Engine::GameObject* object = Engine::GameObject::Create(c.name);
        const auto start = c.attach(*object, deaths);
        start();
        Run(0.3);
        start();  // ignored: the death stays where the first start put it
        // For the electrocution this is 0.45 s after the first start, and the next run brings it
        // to 0.55 s, around its 0.5 s. Had the second start at 0.3 s reset the timer, the death
        // would come at 0.8 s and the check for one death would fail.
        Run(c.lethal - 0.3 - 0.05);
        EXPECT_EQ(deaths, 0);
        Run(0.1);
        EXPECT_EQ(deaths, 1);
        // Long enough for a second timer, begun by the repeated start, to run out as well; the
        // count has to stay at one.
        Run(c.lethal + 0.5);
        EXPECT_EQ(deaths, 1);
    }
}

TEST_F(StatusEffectsTest, DeadlyShockKillsAfterTwoSecondsCountedFromItsLastStart) {
    EXPECT_FLOAT_EQ(ShockController::Time, 2);
    int deaths = 0;
    auto* shock = Engine::GameObject::Create("Shock")->AddComponent<ShockController>();
    shock->AddDie([&deaths] { ++deaths; });
    shock->ActivateDeadlyShock();
    Run(1.5);
    shock->ActivateDeadlyShock();  // the electric rope's second end: the time starts over
    // 3.45 s since the first start but 1.95 s since the second. A timer that was not started over
    // would have killed at 2 s.
    Run(1.95);
    EXPECT_EQ(deaths, 0);
    // 2.05 s since the second start, just past its two seconds.
    Run(0.1);
    EXPECT_EQ(deaths, 1);
}

TEST_F(StatusEffectsTest, DieWithoutSubscribersAndDestructionMidTimerAreHarmless) {
    auto* fire = Engine::GameObject::Create("Fire")->AddComponent<FireController>();
    fire->ActivateFire();
    Run(FireController::Time + 0.1);  // nobody listens: nothing happens
    int deaths = 0;
    Engine::GameObject* doomed = Engine::GameObject::Create("Doomed");
    auto* shock = doomed->AddComponent<ShockController>();
    shock->AddDie([&deaths] { ++deaths; });
    shock->ActivateDeadlyShock();
    Run(1);
    // Destroyed halfway through its two seconds. The run after it goes on to 3 s, past the moment
    // at which the timer would have called the counter.
    Engine::Destroy(doomed);
    Run(ShockController::Time);
    EXPECT_EQ(deaths, 0);
}

// An effect on a humanoid that is put out a while after it started.
struct PutOutCase {
    const char* name;
    std::function<void(EnemyController&)> start;
    std::function<Engine::ParticleSystem*(EnemyController&)> particles;
    std::function<void(EnemyController&)> putOut;
    // Seconds after the start. It has to be shorter than the effect's lethal time, or the enemy
    // would be dead before the effect is put out.
    double putOutAt;
};

TEST_F(StatusEffectsTest, PuttingAnEffectOutStopsItsTimerParticlesAndTint) {
    const std::vector<PutOutCase> cases = {
        {"deadly shock lifted after 1 s", [](EnemyController& e) { e.ActivateDeadlyShock(); },
         [](EnemyController& e) { return e.shockController->electricityVfx.Get(); },
         [](EnemyController& e) { e.DeactivateDeadlyShock(); }, 1},
        {"fire put out after 1 s", [](EnemyController& e) { e.ActivateFire(); },
         [](EnemyController& e) { return e.fireController->fireVfx.Get(); },
         [](EnemyController& e) { e.DeactivateFire(); }, 1},
        {"fire put out mid-darkening", [](EnemyController& e) { e.ActivateFire(); },
         [](EnemyController& e) { return e.fireController->fireVfx.Get(); },
         [](EnemyController& e) { e.DeactivateFire(); }, 0.25},
        {"electrocution ended mid-flicker",
         [](EnemyController& e) { e.electricController->ActivateElectric(); },
         [](EnemyController& e) { return e.electricController->electricityVfx.Get(); },
         [](EnemyController& e) { e.electricController->Deactivate(); }, 0.25},
    };
    float x = -3;  // all within the narrow portrait view, or a ragdoll dies of being out of sight
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list belongs to the fixture and goes on across the cases, so it is emptied to keep
        // the deaths of one case out of the next.
        sessionDeaths.clear();
        EnemyController& enemy = SpawnHumanoid({x, 0, 0});
        // Taken before the effect starts; later the materials carry the tint and no longer tell
        // the authored colour.
        const std::vector<Color> authored = Colours(enemy);
        x += 2;
        // Looked up ahead of the start, so that the check below can show the particles are off
        // until then.
        Engine::ParticleSystem* particles = c.particles(enemy);
        ASSERT_NE(particles, nullptr);
        EXPECT_FALSE(particles->IsEmitting());
        c.start(enemy);
        Run(c.putOutAt);
        EXPECT_TRUE(particles->IsEmitting());
        c.putOut(enemy);
        EXPECT_FALSE(particles->IsEmitting());
        // No frame has run since the effect was put out: the white tint has to be back at once,
        // even when the darkening or the flicker was cut off halfway.
        ExpectTint(enemy, authored, Color::White());
        // Longer than the longest lethal time here, two seconds, so a timer left running would
        // show as a death.
        Run(2.5);
        EXPECT_TRUE(sessionDeaths.empty());
        EXPECT_FALSE(enemy.IsDead());
        ExpectTint(enemy, authored, Color::White());  // no tween left writing to the body
    }
}

TEST_F(StatusEffectsTest, ElectrocutionFreezesTheRagdollInItsPoseUntilDeathOrDeactivation) {
    EnemyController& enemy = SpawnHumanoid({0, 0, 0});
    enemy.ActivateElectric();
    PhysicController& physic = *enemy.physicController;
    EXPECT_TRUE(physic.IsActive());
    // The ragdoll is on, yet each of its bodies is kinematic, so gravity and joints cannot move
    // it. That is how the pose stays stiff.
    for (const auto& body : physic.RigidBodies) {
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_EQ(body->CollisionDetection(), Engine::CollisionDetectionMode::ContinuousSpeculative);
    }
    const Vector3 pelvis = physic.MainBody()->Position();
    // Just before the half second of the electrocution ends; the 0.1 s further down carries it
    // past.
    Run(0.45);
    EXPECT_TRUE(sessionDeaths.empty());
    EXPECT_NEAR((physic.MainBody()->Position() - pelvis).Magnitude(), 0, 1e-4);  // no fall while stiff
    Run(0.1);
    EXPECT_EQ(sessionDeaths.size(), 1u);

    EnemyController& spared = SpawnHumanoid({3, 0, 0});
    spared.electricController->ActivateElectric();
    Run(0.2);
    // Ended at 0.2 s of 0.5. The bodies must be set free again in the same call, or the spared
    // enemy would hang in its pose.
    spared.electricController->Deactivate();
    EXPECT_FALSE(spared.electricController->IsActive());
    for (const auto& body : spared.physicController->RigidBodies) EXPECT_FALSE(body->IsKinematic());
}

TEST_F(StatusEffectsTest, FlickerBlinksBlueForHalfASecondEndsWhiteAndIgnoresARepeat) {
    EnemyController& enemy = SpawnHumanoid({0, 0, 0});
    EnemyController& bystander = SpawnHumanoid({3, 0, 0});
    // Serves for the bystander too, as both are copies of one template.
    const std::vector<Color> authored = Colours(enemy);
    ShockController& shock = *enemy.shockController;
    std::vector<float> multipliers;
    // Notes the multiplier of each callback, so the list at the end gives the number of calls as
    // well as their values.
    const auto recover = [&multipliers](float m) { multipliers.push_back(m); };
    shock.ActivateShock(recover);
    EXPECT_TRUE(shock.IsEffectActive());
    EXPECT_EQ(PlayedCount(GameDataManager::ElectrocutingAudio()), 1);
    // The sparks were advanced 5 to 10 s: already in full flow.
    EXPECT_GT(shock.electricityVfx->ParticleCount(), 0);
    EXPECT_TRUE(shock.electricityVfx->IsEmitting());

    // Frame by frame over the flicker: the body swings to the blue and back five times.
    std::vector<float> blue;  // how far towards the flicker colour: 0 white, 1 the full blue
    // 30 frames cover the half second of the flicker, which leaves six frames to each of the five
    // swings, enough to see the peaks.
    for (int frame = 0; frame < 30; ++frame) {
        loop.RunFrames(1);
        blue.push_back(1 - BodyTint::Get(enemy.shockController->skin.Get()).r);
        if (frame == 12) ExpectTint(bystander, authored, Color::White());  // its own material instances
    }
    int swings = 0;
    // Counts peaks: higher than the frame before and no lower than the next, so a peak held for
    // two frames counts once. In 0.3, 0.9, 0.9, 0.4 the first 0.9 counts and the second does not.
    // The 0.6 keeps small bumps out, and the loop bounds leave out the ends, which have a
    // neighbour on one side alone.
    for (std::size_t i = 1; i + 1 < blue.size(); ++i)
        if (blue[i] > blue[i - 1] && blue[i] >= blue[i + 1] && blue[i] > 0.6f) ++swings;
    EXPECT_EQ(swings, 5);
    EXPECT_FALSE(shock.IsEffectActive());
    ExpectTint(enemy, authored, Color::White());

    shock.ActivateShock(recover);  // a new flicker ...
    Run(0.3);
    shock.ActivateShock(recover);  // ... and during it only the callback: no new flicker or crackle
    // Two crackles, for the first flicker and the new one; the repeat during it stayed silent.
    EXPECT_EQ(PlayedCount(GameDataManager::ElectrocutingAudio()), 2);
    // 0.55 s after the new flicker began but 0.25 s after the repeat, so a repeat that prolonged
    // it would still be active.
    Run(0.25);
    EXPECT_FALSE(shock.IsEffectActive());  // 0.5 s after the first, not the second
    ExpectTint(enemy, authored, Color::White());
    // Three calls so far passed the callback, the ignored repeat among them, and each handed over
    // the same multiplier. Slowing the enemy is separate from showing the flicker.
    EXPECT_EQ(multipliers, std::vector<float>(3, ShockController::Multiplier));
    EXPECT_FLOAT_EQ(ShockController::Multiplier, 0.5f);

    shock.ActivateShock(nullptr);  // the flicker is over: a new one, and no callback is fine
    EXPECT_TRUE(shock.IsEffectActive());
    EXPECT_EQ(PlayedCount(GameDataManager::ElectrocutingAudio()), 3);
}

TEST_F(StatusEffectsTest, ShocksCrackleOverTheBodyForTheirTime) {
    EnemyController& enemy = SpawnHumanoid({0, 0, 0});
    const auto crackling = [&enemy] {
        const Engine::ElectricArcs* arcs = ShockArcs::Of(enemy.gameObject());
        // No arcs on the body and arcs that are hidden both count as not crackling.
        return arcs && arcs->Showing();
    };
    enemy.shockController->ActivateShock(nullptr);  // a passing shock: for its flicker
    EXPECT_TRUE(crackling());
    // Just past the half second of a flicker, with which the arcs have to end.
    Run(0.55);
    EXPECT_FALSE(crackling());
    enemy.ActivateDeadlyShock();  // an electric rope holding it: until it is lifted
    // Twice as long as a passing shock crackles, yet short of the two seconds after which the
    // deadly one kills.
    Run(1);
    EXPECT_TRUE(crackling());
    enemy.DeactivateDeadlyShock();
    EXPECT_FALSE(crackling());
    // A shock worth the full hit count kills within the call, so the arcs are checked on a body
    // that is already dead.
    enemy.ActivateShock(Scripts::Game::Controllers::Enemy::EnemyBase::MaxHitCount);  // killed at once
    ASSERT_TRUE(enemy.IsDead());
    EXPECT_TRUE(crackling()) << "the body crackles on a moment";
    Run(ShockArcs::LingerSeconds + 0.05);
    EXPECT_FALSE(crackling());
}

TEST_F(StatusEffectsTest, BurnAndFrostDarkenTheBodyOverHalfASecond) {
    struct Case {
        const char* name;
        std::function<void(EnemyController&)> start;
        std::function<void(EnemyController&)> end;
        Color tint;
    };
    const std::vector<Case> cases = {
        {"fire", [](EnemyController& e) { e.fireController->ActivateFireEffect(); },
         [](EnemyController& e) { e.fireController->Deactivate(); }, FireController::Tint},
        {"ice", [](EnemyController& e) { e.iceController->ActivateIceEffect(); },
         [](EnemyController& e) { e.iceController->Deactivate(); }, IceController::Tint},
    };
    float x = -3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Pins the tint itself; the checks below read it from the same constant and would follow
        // any change to it.
        EXPECT_EQ(c.tint, (Color{0.8f, 0.8f, 0.8f, 1}));
        EnemyController& enemy = SpawnHumanoid({x, 0, 0});
        const std::vector<Color> authored = Colours(enemy);
        x += 3;
        c.start(enemy);
        // Just past the half second of the darkening, so the tint must have reached its full
        // value.
        Run(0.55);
        ExpectTint(enemy, authored, c.tint);
        c.end(enemy);
        // Checked with no frame in between: the darkening builds up over time, but its end is
        // immediate.
        ExpectTint(enemy, authored, Color::White());
    }
}

TEST_F(StatusEffectsTest, FrozenHumanoidIsOneHeavyPieceAndThawsIntoSeparateJointlessBodies) {
    EnemyController& enemy = SpawnHumanoid({0, 0, 0});
    const std::vector<Color> authored = Colours(enemy);
    PhysicController& physic = *enemy.physicController;
    Engine::GameObject& model = enemy.Transform().Find("Model")->gameObject();
    // Fetched before the stun, so that the checks can tell whether the one body left is the
    // ragdoll's own main body or a new one.
    Engine::Rigidbody* main = enemy.MainRigidBody();
    // A hand, the far end of a chain of bones that the joints held together.
    Engine::Transform& limb =
        main->gameObject().GetComponentsInChildren<Engine::Collider>(true).back()->transform();
    enemy.ActivateIce();
    EXPECT_TRUE(enemy.iceController->IsActive());
    // The controller's lists shrink to the main body in the call itself. The components on the
    // model are counted one frame later, as their removal waits for the end of the frame.
    ASSERT_EQ(physic.RigidBodies.size(), 1u);
    EXPECT_EQ(physic.RigidBodies.front().Get(), main);
    EXPECT_FLOAT_EQ(main->Mass(), IceController::FrozenMass);
    EXPECT_EQ(physic.RopeRigidBodies.size(), 1u);
    EXPECT_TRUE(physic.CharacterJoints.empty());
    loop.RunFrames(1);
    EXPECT_EQ(model.GetComponentsInChildren<Engine::Rigidbody>(true).size(), 1u);
    EXPECT_EQ(model.GetComponentsInChildren<Engine::RopeRigidbody>(true).size(), 1u);
    // With the colliders kept and the other bodies gone, the whole shape belongs to the one main
    // body.
    EXPECT_EQ(model.GetComponentsInChildren<Engine::Collider>(true).size(), 11u);  // colliders stay

    // It falls and tumbles as one block: the bones keep their places relative to the main body.
    main->SetAngularVelocity({0, 0, 3});
    const float reach = (limb.Position() - main->Position()).Magnitude();
    // The distance alone would also fit a limb that circled the main body. Its place in the body's
    // own space has to stay the same too, which shows that the block turns as one.
    const Vector3 localLimb = main->transform().InverseTransformPoint(limb.Position());
    Run(1);
    EXPECT_NEAR((limb.Position() - main->Position()).Magnitude(), reach, 1e-3);
    const Vector3 drift = main->transform().InverseTransformPoint(limb.Position()) - localLimb;
    EXPECT_NEAR(drift.Magnitude(), 0, 1e-3);

    enemy.iceController->Deactivate();
    EXPECT_FALSE(enemy.iceController->IsActive());
    // The lists are filled again within the call: one body and one rope body for each of the
    // eleven colliders.
    ASSERT_EQ(physic.RigidBodies.size(), 11u);
    ASSERT_EQ(physic.RopeRigidBodies.size(), 11u);
    for (std::size_t i = 0; i < physic.RigidBodies.size(); ++i) {
        EXPECT_FLOAT_EQ(physic.RigidBodies[i]->Mass(), 1);
        // The two lists run in parallel: the entries at one index must sit on the same node.
        EXPECT_EQ(&physic.RopeRigidBodies[i]->gameObject(), &physic.RigidBodies[i]->gameObject());
        EXPECT_TRUE(physic.RopeRigidBodies[i]->IsKinematicForParticles());
    }
    // The thaw brings back the bodies but not the joints, so from here on the parts move apart
    // freely.
    EXPECT_TRUE(model.GetComponentsInChildren<Engine::CharacterJoint>(true).empty());
    ExpectTint(enemy, authored, Color::White());
}

TEST_F(StatusEffectsTest, ThawInTheFrameOfTheStunLeavesEachBoneOneBody) {
    EnemyController& enemy = SpawnHumanoid({0, 0, 0});
    Engine::GameObject& model = enemy.Transform().Find("Model")->gameObject();
    // The stun and the thaw share a frame on purpose: the old bodies are marked for removal but
    // still attached while the new ones are added to the same bones.
    enemy.ActivateIce();
    enemy.iceController->Deactivate();  // the stun's bodies still wait for the end of the frame
    // Lets the pending removals happen. Before that a bone could still show an old and a new body
    // side by side.
    loop.RunFrames(1);
    for (Engine::Collider* collider : model.GetComponentsInChildren<Engine::Collider>(true)) {
        std::vector<Engine::Rigidbody*> bodies;
        std::vector<Engine::RopeRigidbody*> proxies;
        collider->gameObject().GetComponents(bodies);
        collider->gameObject().GetComponents(proxies);
        // Two would mean that an old body outlived the stun, and none that the removal took the
        // new one as well.
        EXPECT_EQ(bodies.size(), 1u);
        EXPECT_EQ(proxies.size(), 1u);
    }
    EXPECT_EQ(enemy.physicController->RigidBodies.size(), 11u);
}

TEST_F(StatusEffectsTest, TrampolineThrowsTheMainBodyAlongTheBounceAndTheRestMoreSlowly) {
    EnemyController& enemy = SpawnHumanoid({0, 0, 0});
    // Straight up, so the sideways parts of each velocity must stay near zero and the height alone
    // tells the strength of the throw.
    enemy.ConnectWithTrampoline({0, 1, 0});
    PhysicController& physic = *enemy.physicController;
    EXPECT_TRUE(physic.IsActive());
    EXPECT_EQ(PlayedCount(GameDataManager::TrampolineAudio()), 1);
    std::vector<Vector3> speeds;
    for (const auto& body : physic.RigidBodies) {
        const Vector3 v = body->Velocity();
        EXPECT_NEAR(v.x, 0, 1e-4);
        EXPECT_NEAR(v.z, 0, 1e-4);
        // The speeds are checked as ranges, 30 to 40 for the main body and 5 to 10 for the rest,
        // so the main body pulls the others along whatever values are drawn.
        if (body.Get() == physic.MainBody()) {
            EXPECT_GE(v.y, 30);
            EXPECT_LE(v.y, 40);
        } else {
            EXPECT_GE(v.y, 5);
            EXPECT_LE(v.y, 10);
        }
        // Kept in the order of the body list, for the comparison by index after the second bounce.
        speeds.push_back(v);
    }
    // Aimed sideways, so that a second throw would show in x at once. No frame runs before the
    // comparison, which can therefore be exact.
    enemy.connectWithTrampolineController->ConnectWithTrampoline({1, 0, 0});  // a second bounce is ignored
    for (std::size_t i = 0; i < speeds.size(); ++i) EXPECT_EQ(physic.RigidBodies[i]->Velocity(), speeds[i]);
    EXPECT_EQ(PlayedCount(GameDataManager::TrampolineAudio()), 1);
    // Just past the half second after which a bounce kills.
    Run(0.55);
    EXPECT_TRUE(enemy.IsDead());
}

}  // namespace
}  // namespace Vantle::Testing
