#pragma once
#include <functional>

#include "engine/render/texture.h"
#include "engine/scene/ref.h"
#include "game/enemies/enemy_base.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

class AnimationController;
class GetUpController;
class MoveController;

/// The boss: a big humanoid with five health points shown in the HUD's boss panel. Four rope hits,
/// a deadly contact or an electric blast cost a point and knock it over; once its body has come to
/// rest it gets up and walks at the player again. At 0 points it dies. Burning, freezing, the lethal
/// shock and trampolines only show their look on it.
class BossEnemyController final : public EnemyBase {
    VANTLE_COMPONENT(BossEnemyController)
public:
    /// Seconds a fallen boss lies before it tests whether it has come to rest.
    static constexpr float WaitingTimeBeforeGetUp = 1;
    /// Seconds between two tests of a fallen body that is still moving.
    static constexpr float RestCheckInterval = 0.2f;
    /// Below this speed of its main body a fallen boss is at rest.
    static constexpr float RestSpeed = 0.1f;
    /// Starting health and the divisor of the health bar.
    static constexpr int MaxHealthPoints = 5;

    static void Describe(Engine::TypeBuilder<BossEnemyController>& t);

    /// Settings: the animation driver, the get-up, the walk and the texture shown after death.
    Engine::Ref<AnimationController> animationController;
    Engine::Ref<GetUpController> getUpController;
    Engine::Ref<MoveController> moveController;
    Engine::Ref<Engine::Texture> deadTexture;

    /// Health points left.
    int HealthPoints() const { return healthPoints; }
    /// True while the fallen boss waits to come to rest.
    bool IsWaitingToGetUp() const { return static_cast<bool>(getUpCheck); }

    void Activate(int hitCount) override;
    void ActivateEnemy(Engine::Transform& player) override;
    void ActivatePhysic() override {}
    void ActivateFire() override;
    void ActivateElectric() override;
    void ActivateShock(int hitCount) override;
    void ActivateDeadlyShock() override;
    void ActivateIce() override;
    void SetDamage() override;
    void SetElectricDamage() override;
    void ConnectWithTrampoline(Engine::Vector3) override {}

protected:
    void Start() override;
    void OnDeathTold() override;
    void OnDie() override;
    void OnRevive() override;
    void OnGameStateChanged(Tolvar::Scripts::Systems::GameStateSystem::GameState state) override;
    bool DressesInTextureTables() const override { return false; }
    bool DiesOnTrampoline() const override { return false; }

private:
    /// Loses a point and refreshes the bar; true when that was the last point (then it has died).
    bool LosePoint(const char* cause);
    void Fall();
    void StopMove() override;
    Engine::Sequence GetUpCheck();
    void OnGetUpCallback();
    std::function<void()> ArrivalAction();
    void MoveCallback();
    void OnShockCallback(float multiplier);

    int healthPoints = MaxHealthPoints;
    Engine::SequenceHandle getUpCheck;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
