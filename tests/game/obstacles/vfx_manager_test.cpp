/*
 * Checks the manager that plays explosions and fireworks through static calls: requests made
 * without a manager pass quietly, fireworks launch on a fixed rhythm inside a box around the
 * platform, and the authored templates load with their parts wired. Each effect is a particle
 * system that is moved and restarted, so the tests read its position and whether it emits. As the
 * calls reach a shared manager, it is reset around each test.
 */
#include "game/obstacles/vfx_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include <cmath>

#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_graph.h"
#include "game/bootstrap/register_types.h"
#include "game/obstacles/dangerous_obstacle_controller.h"
#include "tests/framework/core/framework_fixture.h"

namespace Vantle::Scripts::Game::Managers {
namespace {

using Engine::Vector3;

class VfxManagerTest : public Testing::FrameworkTest {
protected:
    VfxManagerTest() { VfxManager::Reset(); }
    ~VfxManagerTest() override { VfxManager::Reset(); }

    // Made silent, so an effect found emitting later was started by the manager.
    static Engine::ParticleSystem* MakeEffect(const char* name) {
        auto* system = Engine::GameObject::Create(name)->AddComponent<Engine::ParticleSystem>();
        system->SetPlayOnAwake(false);
        system->SetLooping(false);
        system->Stop();
        return system;
    }
};

TEST_F(VfxManagerTest, AnEffectWithoutAManagerIsSkipped) {
    VfxManager::Hit({1, 2, 3});
    VfxManager::Explosion({1, 2, 3});
    Engine::Transform& platform = Engine::GameObject::Create("Platform")->transform();
    VfxManager::Firework(platform);
    // About 3.3 s, longer than a full run of fireworks, so a launch that came late would show up
    // here too.
    loop.RunFrames(200);
}

TEST_F(VfxManagerTest, FifteenFireworksOverTwoPointEightSecondsAboveAndBesideThePlatform) {
    // A fixed seed makes the random launch places the same on each run.
    Engine::Random::InitState(7);
    std::vector<Engine::ParticleSystem*> effects = {MakeEffect("A"), MakeEffect("B"), MakeEffect("C")};
    Engine::ParticleSystem* explosion = MakeEffect("Explosion");
    auto* holder = Engine::GameObject::Create("Vfx");
    // Inactive while it is put together, so the manager first becomes active with its effects
    // already set.
    holder->SetActive(false);
    auto* manager = holder->AddComponent<VfxManager>();
    manager->SetFireworks(effects);
    manager->SetExplosion(explosion);
    holder->SetActive(true);

    Engine::Transform& platform = Engine::GameObject::Create("Platform")->transform();
    platform.SetPosition({10, 0, 20});
    // Moved and turned a quarter, so world and platform axes differ and places taken in world axes
    // would miss the box checked below.
    platform.SetEulerAngles({0, 90, 0});
    VfxManager::Firework(platform);

    // Launches are 0.2 s apart, so each lands in a frame of its own: count the moves.
    std::vector<Vector3> last(effects.size());
    std::vector<double> launchTimes;
    for (int frame = 0; frame < 240; ++frame) {
        loop.Frame();
        for (std::size_t i = 0; i < effects.size(); ++i) {
            const Vector3 p = effects[i]->transform().Position();
            // Positions start at zero, like the effects themselves, so the first launch also
            // counts as a move. An effect that has not moved since the last frame is skipped.
            if ((p - last[i]).Magnitude() < 1e-6f) continue;
            last[i] = p;
            launchTimes.push_back(frame / 60.0);
            EXPECT_TRUE(effects[i]->IsEmitting());
            const Vector3 local = platform.InverseTransformPoint(p);
            EXPECT_GE(local.y, 4 - 1e-4f);
            EXPECT_LE(local.y, 10 + 1e-4f);
            // The absolute value allows either side, 2 to 6 units out, and leaves a strip free
            // over the platform's middle.
            EXPECT_GE(std::abs(local.x), 2 - 1e-4f);
            EXPECT_LE(std::abs(local.x), 6 + 1e-4f);
            EXPECT_GE(local.z, 3 - 1e-4f);
            EXPECT_LE(local.z, 12 + 1e-4f);
        }
    }
    // Fifteen launches have 14 gaps of 0.2 s, which gives the 2.8 s below. The tolerance there is
    // a frame and a half, as times are read in whole frames.
    ASSERT_EQ(launchTimes.size(), 15u);
    EXPECT_NEAR(launchTimes.back() - launchTimes.front(), 2.8, 1.5 / 60);

    // A second request of a kind moves the one instance.
    VfxManager::Explosion({1, 0, 0});
    VfxManager::Explosion({5, 0, 0});
    EXPECT_NEAR(explosion->transform().Position().x, 5, 1e-6);
    EXPECT_TRUE(explosion->IsEmitting());
}

TEST_F(VfxManagerTest, TheAuthoredTemplatesLoadAndWireTheirEffects) {
    // The types are registered before any template that uses them is loaded.
    RegisterTypes();
    auto* vfx = Engine::Resources::Load<VfxManager>("VFX/Vfx Manager");
    ASSERT_NE(vfx, nullptr);
    Engine::Instantiate(*vfx);
    VfxManager::Explosion({0, 3, 0});
    auto* explosion = Engine::GameObject::Find("Explosion")->GetComponent<Engine::ParticleSystem>();
    EXPECT_TRUE(explosion->IsEmitting());
    EXPECT_NEAR(explosion->transform().Position().y, 3, 1e-5);

    auto* obstacle = Engine::Resources::Load<Controllers::Obstacles::DangerousObstacleController>(
        "Obstacles/Dangerous Obstacle");
    ASSERT_NE(obstacle, nullptr);
    auto* copy = Engine::Instantiate(*obstacle);
    // Checked on the copy, so the references to body and model must survive instantiation.
    EXPECT_TRUE(copy->RigidBody()->IsKinematic());
    EXPECT_EQ(copy->Model()->Name(), "Model");
}

}  // namespace
}  // namespace Vantle::Scripts::Game::Managers
