#pragma once
#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/sequence/sequence.h"
#include "game/obstacles/core_controller.h"
#include "game/session/activable.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

/// A catapult: while the character stands on its platform it loads a core into its cup every 4 s;
/// 3 s after each load the core flies off with the launch effect and sound. Tie an enemy to the core
/// and the core takes it along.
class CatapultController final : public Engine::Component, public IActivable {
    VANTLE_COMPONENT(CatapultController)
public:
    /// Seconds between two cores.
    static constexpr float Period = 4;
    /// Seconds from a core's loading to its launch (the effect and the sound).
    static constexpr float LaunchDelay = 3;

    void Activate(bool isActive) override;
    /// Starts loading cores (a running cycle starts over).
    void ActivateCatapult();
    /// Stops loading cores.
    void DeactivateCatapult();
    /// Where each core is made and waits before it flies: the cup.
    const Engine::Transform* SpawnTarget() const { return spawnTarget.Get(); }

    static void Describe(Engine::TypeBuilder<CatapultController>& t);

protected:
    void OnDisable() override;

private:
    Engine::Sequence Shoot();

    Engine::Ref<CoreController> coreTemplate;
    Engine::Ref<Engine::Transform> spawnTarget;
    Engine::Ref<Engine::ParticleSystem> vfx;
    Engine::SequenceHandle shootSequence;
};

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
