#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/sequence/sequence.h"
#include "game/session/activable.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

/// A mini gun: while the character stands on its platform it fires bursts of 30 volleys, 0.05 s
/// apart, one bullet from every spawn point per volley, its barrels spinning; then it rests 3 s.
/// The bullets fly and hit by themselves; the gun destroys those still about when it stops.
class MiniGunController final : public Engine::Component, public IActivable {
    VANTLE_COMPONENT(MiniGunController)
public:
    static constexpr int Volleys = 30;
    static constexpr float VolleyInterval = 0.05f;
    static constexpr float Rest = 3;

    void Activate(bool isActive) override;
    /// Starts firing (a running burst starts over).
    void ActivateMiniGun();
    /// Stops firing and destroys every bullet it made that still exists.
    void DeactivateMiniGun();
    /// Where the bullets start, along the gun's forward axis.
    const std::vector<Engine::Ref<Engine::Transform>>& SpawnTargets() const { return spawnTargets; }
    /// The bullets made since the gun was last stopped (some may be gone).
    const std::vector<Engine::Ref<Engine::GameObject>>& Bullets() const { return bullets; }

    static void Describe(Engine::TypeBuilder<MiniGunController>& t);

protected:
    void OnDisable() override;

private:
    Engine::Sequence Shoot();

    Engine::Ref<Engine::GameObject> bulletTemplate;
    std::vector<Engine::Ref<Engine::Transform>> spawnTargets;
    Engine::Ref<Engine::Transform> muzzle;
    std::vector<Engine::Ref<Engine::GameObject>> bullets;
    Engine::SequenceHandle shootSequence;
};

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
