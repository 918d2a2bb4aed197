#pragma once
#include <vector>

#include "engine/animation/animator.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "framework/core/game_state_manager.h"
#include "game/session/enemy.h"
#include "game/session/level_player.h"

namespace Vantle::Scripts::Game {
class PathPoint;
}
namespace Vantle::Scripts::Game::Managers {
class LocationManager;
class PlatformManager;
}  // namespace Vantle::Scripts::Game::Managers
namespace Vantle::Scripts::Game::Controllers::Obstacles {
class DangerousObstacle;
}

namespace Vantle::Scripts::Game::Controllers::Player {

class PlayerShootController;
class PlayerLookController;

/// Walks the character through the level, platform by platform along each platform's path points.
/// At a fighting spot it wakes the platform's enemies and hazards, lets the player shoot and waits
/// until every enemy is dead and every hazard disarmed; leaving the last point of the last platform
/// completes the level.
class PlayerMoveController final : public Engine::Component, public Managers::ILevelPlayerMovement {
    VANTLE_COMPONENT(PlayerMoveController)
public:
    using GameState = Tolvar::Scripts::Systems::GameStateSystem::GameState;
    using IEnemy = Controllers::Enemy::IEnemy;
    using DangerousObstacle = Controllers::Obstacles::DangerousObstacle;

    /// Walking speed, units per second.
    static constexpr float MoveSpeed = 7;
    /// Share of a walk's time the turn to the point's heading takes (and a jump's whole time).
    static constexpr float TurnTimeFactor = 0.8f;
    static constexpr float JumpHeight = 1;
    /// Animator ids of the character's "Grab" trigger and "Run" bool.
    static constexpr int Grab = Engine::Animator::StringToHash("Grab");
    static constexpr int Run = Engine::Animator::StringToHash("Run");

    /// Takes this level's location and puts the character on its first point; called once by the
    /// level session after the location is built.
    void Initialize(Managers::LocationManager* locationManager) override;
    /// Follows the game state: each change to `Game` (the start, a revive) switches the current
    /// platform's obstacles on, and the first one starts the walk.
    void GameStateChange(GameState gameState);
    /// After a revive: walks on at once when the platform is already clear.
    void Revive();

    /// Goes on to the next path point, the next platform, or the end of the level.
    void ChangeTarget();
    /// Walks, jumps or goes to fight at `pathPoint`; only in the `Game` state.
    void MoveToTarget(PathPoint& pathPoint);
    /// Seconds the walk to `targetPosition` takes.
    float GetTimeForMove(Engine::Vector3 targetPosition) const;
    /// At a fighting spot: wakes the platform's living enemies and armed hazards.
    void ActivateDanger();
    /// Lets the player shoot while danger is left (or play is off); walks on when none is.
    void CheckDanger();
    /// An enemy of the current fight died.
    void EnemyDied(IEnemy& enemy);
    /// A hazard of the current fight was disarmed.
    void DangerousObstacleDeactivated(DangerousObstacle& obstacle);
    /// Switches the obstacles of platform `index` on or off.
    void ActivateObstaclesOnPlatform(int index, bool isActive);
    /// Shows the platform after the current one.
    void ActivateNextPlatform();
    /// Switches off the ropes and hides the platform before the current one.
    void DeactivatePreviousPlatform();
    /// The last platform is cleared: the level is complete.
    void LevelComplete();

    int PlatformIndex() const { return platformIndex; }
    /// The platform the character walks on or fights on now; null before the location is taken.
    const Managers::PlatformManager* CurrentPlatform() const;
    int PathPointIndex() const { return pathPointIndex; }

    struct Settings {
        PlayerShootController* playerShootController = nullptr;
        PlayerLookController* playerLookController = nullptr;
        Engine::Transform* ropesParent = nullptr;
        Engine::Animator* animator = nullptr;
    };
    /// Sets up a character built in code.
    void SetUp(const Settings& settings);

    static void Describe(Engine::TypeBuilder<PlayerMoveController>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int PlatformCount() const;
    PathPoint* PointAt(int platform, int point) const;
    int PointCount(int platform) const;
    void SetCanShoot(bool value);
    void StopListening();

    Engine::Ref<PlayerShootController> playerShootController;
    Engine::Ref<PlayerLookController> playerLookController;
    Engine::Ref<Engine::Transform> ropesParent;
    Engine::Ref<Engine::Animator> animator;

    Engine::Ref<Managers::LocationManager> locationManager;
    int platformIndex = 0;
    int pathPointIndex = 0;
    bool isStart = true;
    // What the current fight listens to, so that the handlers never outlive this component.
    std::vector<Engine::Ref<IEnemy>> listenedEnemies;
    std::vector<Engine::Ref<DangerousObstacle>> listenedObstacles;
};

}  // namespace Vantle::Scripts::Game::Controllers::Player
