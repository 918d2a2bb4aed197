#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

class PhysicController;

/// Freezing. It has no lethal timer. For now it keeps the frozen state only; the frost look and
/// the stun that welds the bones into one piece join with the hazards' effects.
class IceController final : public Engine::Component {
    VANTLE_COMPONENT(IceController)
public:
    static void Describe(Engine::TypeBuilder<IceController>& t);

    /// Setting: the enemy's ragdoll.
    Engine::Ref<PhysicController> physicController;

    /// The frost look; nothing while already frozen.
    void ActivateIceEffect() { isActive = true; }
    /// Frozen stiff.
    void ActivateStun() { ActivateIceEffect(); }
    /// Thaws.
    void DeactivateStun() {}
    /// Ends the effect.
    void Deactivate() {
        if (isActive) DeactivateStun();
        isActive = false;
    }
    /// True while frozen.
    bool IsActive() const { return isActive; }

private:
    bool isActive = false;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
