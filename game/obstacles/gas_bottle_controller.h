#pragma once
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/sequence/sequence.h"
#include "game/session/active_object.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

/// A gas bottle. Set off by a rope (or at once by the first end of a fire or dart rope), it hisses,
/// rises along its up axis for 1.5 s dragging whatever it is tied to, switches on its blast volume
/// (a "Deadly" trigger that comes with the template) and blows up. A bottle set off once ignores
/// every later rope. A bottle that another bottle's blast reaches blows up with it (a chain).
class GasBottleController final : public ActiveObject {
    VANTLE_COMPONENT(GasBottleController)
public:
    /// Rising speed, units per second.
    static constexpr float FlySpeed = 7;
    /// Seconds of flight before the blast.
    static constexpr float FlyTime = 1.5f;
    /// How far along the up axis from the bottle's origin the explosion effect is shown.
    static constexpr float ExplosionOffset = 0.5f;

    /// Sets the bottle off (once); the damage is not used.
    void Activate(int damage) override;
    /// The blast: haptic, effect, and the bottle is destroyed (its ropes let go).
    void Explosion();
    /// True from the moment the blast volume is switched on.
    bool IsBlasting() const { return blasting; }

    Engine::Rigidbody* RigidBody() const { return rigidBody.Get(); }
    /// The blast volume, inactive until the blast.
    Engine::GameObject* ExplosionRange() const { return explosionRange.Get(); }

    static void Describe(Engine::TypeBuilder<GasBottleController>& t);

protected:
    void OnDisable() override;

private:
    Engine::Sequence Fly();
    Engine::Sequence Blast();

    Engine::Ref<Engine::Rigidbody> rigidBody;
    Engine::Ref<Engine::ParticleSystem> fireVfx;
    Engine::Ref<Engine::GameObject> explosionRange;
    Engine::SequenceHandle flySequence;
    bool blasting = false;
};

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
