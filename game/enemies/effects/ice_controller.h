#pragma once
#include <vector>

#include "engine/math/color.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/enemies/effects/status_effect.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

class PhysicController;

/// Freezing by an ice rope. It has no lethal timer. The stun welds the ragdoll into one rigid piece:
/// the joints go, and every bone but the first loses its rigid body so that its collider moves with
/// the first one; a thaw gives the bones their bodies back, without joints.
class IceController final : public StatusEffect {
    VANTLE_COMPONENT(IceController)
public:
    /// The tint of a frozen body.
    static constexpr Engine::Color Tint{0.8f, 0.8f, 0.8f, 1};
    /// Seconds the frost takes to settle on the body.
    static constexpr float TintTime = 0.5f;
    /// Mass of the frozen piece: heavy enough that the rope holding it swings it as one block.
    static constexpr float FrozenMass = 10;

    static void Describe(Engine::TypeBuilder<IceController>& t);

    /// Setting: the ice particles on the body.
    Engine::Ref<Engine::ParticleSystem> iceVfx;
    /// Setting: the enemy's ragdoll.
    Engine::Ref<PhysicController> physicController;

    /// The frost look; nothing while already frozen.
    void ActivateIceEffect();
    /// The frost look (once) and the stun: the ragdoll becomes one rigid piece of `FrozenMass`.
    void ActivateStun();
    /// Thaws: the bones welded by the stun get rigid bodies again (mass 1, no joints).
    void DeactivateStun();
    /// Ends the effect: particles and tint stop, a frozen body thaws.
    void Deactivate();
    /// True while frozen.
    bool IsActive() const { return isActive; }

private:
    bool isActive = false;
    /// The bones whose rigid bodies the stun removed.
    std::vector<Engine::Ref<Engine::Transform>> transforms;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
