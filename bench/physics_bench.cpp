// The physics layer against bare Bullet, and the rope's own cost. One run prints:
//   (a) a heavy level (10 ragdolls kept awake, 30 static boxes) stepped at 50 Hz through game loop
//       frames (objects, components, pose sync, contact dispatch) and the same bodies and joints in a
//       bare btDiscreteDynamicsWorld; `ratio:` is ours over bare, by per-step medians;
//   (b) the same level with 5 ropes tying ragdolls to static anchors: the ropes' own time per rope;
//   (c) the level's ground and boxes with 10 live enemies of mixed kinds from the game's templates
//       (humanoids, robots, a boss) walking and animated: their kinematic bones are pushed every step;
//       and ten humanoids (plain and armoured, the kinds that fall as ragdolls) knocked over and kept
//       awake (no body may sleep), as after a blast: every bone a dynamic body with its joints.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/core/world.h"
#include "engine/loop/game_loop.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/builders/ragdoll_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/resources/resources.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_world.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "framework/core/save/save_manager.h"
#include "game/bootstrap/register_types.h"
#include "game/session/enemy.h"
#include "game/session/game_data_manager.h"
#include "game/session/save_keys.h"

using namespace Vantle::Engine;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int Steps = 1500;
constexpr int Ropes = 5;

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// Each measurement runs in an engine world of its own.
std::optional<World> world;

void Clear() {
    world.reset();
    world.emplace();
}

// The ground and 30 boxes in rows.
void BuildGround() {
    auto* ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({60, 1, 60});
    for (int i = 0; i < 30; ++i) {
        auto* box = GameObject::Create("Box");
        box->transform().SetPosition({(i % 6) * 4.0f - 10, 0.5f, (i / 6) * 4.0f - 8});
        box->AddComponent<BoxCollider>()->SetSize({1.5f, 1, 1.5f});
    }
}

// Ground, 30 boxes in rows and 10 ragdolls dropped over them, kept awake.
std::vector<Ragdoll> BuildLevel() {
    BuildGround();
    std::vector<Ragdoll> dolls;
    for (int i = 0; i < 10; ++i) {
        dolls.push_back(
            RagdollBuilder::Build({.position = {(i % 5) * 4.0f - 9, 1.5f + i * 0.2f, (i / 5) * 8.0f - 6}}));
        for (Rigidbody* b : dolls.back().bodies) b->SetSleepThreshold(0);
    }
    PhysicsWorld::Refresh();
    return dolls;
}

// The same bodies, shapes and joints in a world of their own, with nothing around it.
struct BareWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;

    BareWorld() {
        world.setGravity(btVector3(0, -9.81f, 0));
        for (Collider* c : PhysicsWorld::Colliders()) {
            const ColliderState& cs = PhysicsAccess::Of(*c);
            if (cs.owner) continue;
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(cs.object->getCollisionShape());
            o->setWorldTransform(cs.object->getWorldTransform());
            world.addCollisionObject(o.get());
            statics.push_back(std::move(o));
        }
        std::vector<std::pair<const btRigidBody*, btRigidBody*>> copies;
        for (Rigidbody* r : PhysicsWorld::Bodies()) {
            const btRigidBody& src = *PhysicsAccess::Of(*r).body;
            btRigidBody::btRigidBodyConstructionInfo info(
                r->Mass(), nullptr, const_cast<btCollisionShape*>(src.getCollisionShape()),
                PhysicsAccess::Of(*r).localInertia);
            auto b = std::make_unique<btRigidBody>(info);
            b->setWorldTransform(src.getWorldTransform());
            b->setDamping(src.getLinearDamping(), src.getAngularDamping());
            b->setActivationState(DISABLE_DEACTIVATION);
            b->setCcdMotionThreshold(src.getCcdMotionThreshold());
            b->setCcdSweptSphereRadius(src.getCcdSweptSphereRadius());
            world.addRigidBody(b.get());
            copies.emplace_back(&src, b.get());
            bodies.push_back(std::move(b));
        }
        auto copyOf = [&](const btRigidBody* src) {
            for (auto& [from, to] : copies)
                if (from == src) return to;
            return static_cast<btRigidBody*>(nullptr);
        };
        for (Joint* j : PhysicsWorld::Joints()) {
            auto* src = static_cast<btConeTwistConstraint*>(PhysicsAccess::Of(*j).constraint.get());
            auto c = std::make_unique<btConeTwistConstraint>(*copyOf(&src->getRigidBodyA()),
                                                             *copyOf(&src->getRigidBodyB()), src->getAFrame(),
                                                             src->getBFrame());
            c->setLimit(src->getSwingSpan1(), src->getSwingSpan2(), src->getTwistSpan());
            world.addConstraint(c.get(), true);
            joints.push_back(std::move(c));
        }
    }
};

std::vector<double> layerSteps, bareSteps, ropeSteps, ropeLevelSteps, enemySteps, ragdollEnemySteps;
int ragdollsDead = 0;

void BM_LayerLevel(benchmark::State& state) {
    Clear();
    BuildLevel();
    GameLoop loop({.simulatedClock = true, .fixedFrameDelta = 0.02f});  // one fixed step a frame
    layerSteps.clear();
    for (auto _ : state) {
        auto t0 = Clock::now();
        loop.Frame();
        layerSteps.push_back(Micros(Clock::now() - t0));
    }
    Clear();
}

void BM_BareBulletLevel(benchmark::State& state) {
    Clear();
    BuildLevel();
    auto bare = std::make_unique<BareWorld>();
    bareSteps.clear();
    for (auto _ : state) {
        auto t0 = Clock::now();
        bare->world.stepSimulation(0.02f, 0, 0.02f);
        bareSteps.push_back(Micros(Clock::now() - t0));
    }
    bare.reset();
    Clear();
}

// Brackets the rope's solver inside the physics step, for its own time.
Clock::time_point ropeStart;
double ropeMicros = 0;

void BM_LevelWithRopes(benchmark::State& state) {
    Clear();
    PhysicsWorld::Bullet();
    PhysicsWorld::AddBeforeSimulate([](float) { ropeStart = Clock::now(); });
    std::vector<Ragdoll> dolls = BuildLevel();
    for (int i = 0; i < Ropes; ++i) {
        auto* anchor = GameObject::Create("Anchor");
        anchor->transform().SetPosition({i * 4.0f - 9, 6, -12});
        auto* rope = anchor->AddComponent<Rope>();
        rope->SetEnds(&anchor->transform(), {}, &dolls[i].Pelvis()->transform(), {});
        rope->SetRestLength(2);
    }
    PhysicsWorld::AddBeforeSimulate([](float) { ropeMicros = Micros(Clock::now() - ropeStart); });
    ropeSteps.clear();
    ropeLevelSteps.clear();
    for (auto _ : state) {
        auto t0 = Clock::now();
        PhysicsWorld::Step(0.02f);
        auto t1 = Clock::now();
        RopeWorld::AfterStep();
        auto t2 = Clock::now();
        PhysicsWorld::DispatchContacts();
        ropeLevelSteps.push_back(Micros(Clock::now() - t0));
        ropeSteps.push_back((ropeMicros + Micros(t2 - t1)) / Ropes);
    }
    Clear();
}

// Ten enemies of the game, copied from their templates, woken and walking at a player far away;
// with `ragdolls`, each then knocked over and kept awake.
void PlayEnemies(benchmark::State& state, bool ragdolls, std::vector<double>& steps) {
    Clear();
    Vantle::Scripts::Game::RegisterTypes();  // the content's types and loaders, in this world
    if (ragdolls) {
        // Past the tutorial levels, whose knocked-over enemies die after three seconds on the ground.
        Tolvar::Scripts::Systems::SaveSystem::SaveManager::Save<int>(
            Vantle::Scripts::Game::Managers::SaveKeys::CurrentLevel, 10);
        Vantle::Scripts::Game::Managers::GameDataManager::Initialize();
    }
    BuildGround();
    auto* player = GameObject::Create("Player");
    player->transform().SetPosition({0, 0, -40});
    const char* kinds[] = {"Enemies/Humanoid",         "Enemies/Spider Robot", "Enemies/Mech Robot",
                           "Enemies/Cannon Robot",     "Enemies/Fly Robot",    "Enemies/Boss",
                           "Enemies/Humanoid",         "Enemies/Spider Robot", "Enemies/Mech Robot",
                           "Enemies/Armoured Humanoid"};
    // The robots and the boss break apart instead of falling as a ragdoll: the knocked-over scene
    // is of the kinds that do, plain and armoured humanoids.
    const char* ragdollKinds[] = {"Enemies/Humanoid", "Enemies/Armoured Humanoid"};
    std::vector<GameObject*> enemies;
    for (int i = 0; i < 10; ++i) {
        const auto* original = Resources::Load<GameObject>(ragdolls ? ragdollKinds[i % 2] : kinds[i]);
        if (!original) continue;
        GameObject* copy = Instantiate(*original);
        copy->transform().SetPosition({(i % 5) * 4.0f - 9, i == 4 ? 2.5f : 0.0f, (i / 5) * 8.0f - 6});
        copy->transform().SetEulerAngles({0, 180, 0});
        enemies.push_back(copy);
    }
    GameLoop loop({.simulatedClock = true, .fixedFrameDelta = 0.02f});
    loop.Frame();  // the enemies dress their body parts
    using Vantle::Scripts::Game::Controllers::Enemy::IEnemy;
    std::vector<Rigidbody*> ragdollBodies;
    for (GameObject* e : enemies) {
        auto* enemy = e->GetComponent<IEnemy>();
        if (!enemy) continue;
        enemy->ActivateEnemy(player->transform());
        if (!ragdolls) continue;
        enemy->ActivatePhysic();
        for (Rigidbody* body : e->GetComponentsInChildren<Rigidbody>()) {
            body->SetSleepThreshold(0);
            body->WakeUp();
            ragdollBodies.push_back(body);
        }
    }
    if (ragdolls) state.counters["bodies"] = static_cast<double>(ragdollBodies.size());
    steps.clear();
    for (auto _ : state) {
        // A knocked-over humanoid at rest gets up again, and its bodies sleep: these are knocked over
        // again and woken before each step (untimed), so that every step moves ten ragdolls.
        if (ragdolls)
            for (GameObject* e : enemies)
                if (auto* enemy = e->GetComponent<IEnemy>()) enemy->ActivatePhysic();
        for (Rigidbody* body : ragdollBodies) body->WakeUp();
        auto t0 = Clock::now();
        loop.Frame();
        steps.push_back(Micros(Clock::now() - t0));
    }
    if (ragdolls) {
        for (GameObject* e : enemies)
            if (auto* enemy = e->GetComponent<IEnemy>()) ragdollsDead += enemy->IsDead() ? 1 : 0;
    }
    Clear();
}

void BM_LevelWithEnemies(benchmark::State& state) {
    PlayEnemies(state, false, enemySteps);
}

void BM_LevelWithEnemyRagdolls(benchmark::State& state) {
    PlayEnemies(state, true, ragdollEnemySteps);
}

BENCHMARK(BM_LayerLevel)->Iterations(Steps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBulletLevel)->Iterations(Steps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelWithRopes)->Iterations(Steps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelWithEnemies)->Iterations(Steps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelWithEnemyRagdolls)->Iterations(Steps)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Vantle::Base::Log::SetEnabled(false);
    // The enemy templates come from the content linked beside the benchmark.
    Resources::SetDefaultRoot(std::filesystem::path(argv[0]).parent_path() / "content" / "Resources");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    double ours = Median(layerSteps), bare = Median(bareSteps);
    std::printf("level step median, our layer: %.1f us\n", ours);
    std::printf("level step median, bare Bullet: %.1f us\n", bare);
    std::printf("ratio: %.3f\n", bare > 0 ? ours / bare : 0);
    std::printf("level with %d ropes, step median: %.1f us\n", Ropes, Median(ropeLevelSteps));
    std::printf("rope per rope per step median: %.2f us\n", Median(ropeSteps));
    std::printf("level with 10 live enemies of mixed kinds, animated, step median: %.1f us\n",
                Median(enemySteps));
    double mean = 0;
    for (double us : ragdollEnemySteps) mean += us / static_cast<double>(ragdollEnemySteps.size());
    std::printf(
        "level with 10 live enemies awake as ragdolls (humanoids), step median: %.1f us, mean %.1f us (%d of "
        "them died on the way, which would end their ragdolls)\n",
        Median(ragdollEnemySteps), mean, ragdollsDead);
    return 0;
}
