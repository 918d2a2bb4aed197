#pragma once
#include <vector>

#include "engine/scene/ref.h"
#include "game/enemies/robots/robot_base.h"

namespace Vantle::Engine {
class Image;
class ParticleSystem;
}  // namespace Vantle::Engine

namespace Vantle::Scripts::Game::Controllers::Enemy {

/// The mech robot: walks up to the player and charges a flame attack for three seconds, shown by
/// indicator images that fill in quarters. If it still stands when the charge completes, the level
/// fails and its flames burst out.
class MechRobotController final : public WalkingRobot {
    VANTLE_COMPONENT(MechRobotController)
public:
    /// Seconds a charge takes.
    static constexpr float ChargeTime = 3;

    static void Describe(Engine::TypeBuilder<MechRobotController>& t);

    /// Settings: the flames, and the indicator's backgrounds and fills.
    std::vector<Engine::Ref<Engine::ParticleSystem>> shootFireVFX;
    std::vector<Engine::Ref<Engine::Image>> bgs;
    std::vector<Engine::Ref<Engine::Image>> images;

    /// True once a charge has completed (the level has failed).
    bool IsAttack() const { return isAttack; }
    /// Charges running now.
    int RunningCharges() const;

protected:
    void Awake() override;
    void MoveCallback() override;
    void OnDie() override;
    void OnRevive() override;
    void OnGameStateChanged(Tolvar::Scripts::Systems::GameStateSystem::GameState state) override;

private:
    Engine::Sequence Charge();
    void ShowIndicator(bool visible);

    bool isAttack = false;
    std::vector<Engine::SequenceHandle> charges;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
