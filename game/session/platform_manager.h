#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/session/activable.h"
#include "game/session/dangerous_obstacle.h"
#include "game/session/enemy.h"
#include "game/session/path_point.h"

namespace Vantle::Scripts::Game::Managers {

/// One platform of a location: its walk path, its enemies and its obstacles. The lists are taken
/// once, when the platform is created (all platforms are still active then), in hierarchy order,
/// from the platform object and its active descendants; they never change afterwards (dead
/// enemies stay listed).
class PlatformManager : public Engine::Component {
    VANTLE_COMPONENT(PlatformManager)
public:
    using IEnemy = Controllers::Enemy::IEnemy;
    using DangerousObstacle = Controllers::Obstacles::DangerousObstacle;

    /// The walk path across this platform, in order.
    const std::vector<Engine::Ref<PathPoint>>& PathPoints() const { return pathPoints; }
    /// The enemies to kill on this platform.
    const std::vector<Engine::Ref<IEnemy>>& Enemies() const { return enemies; }
    /// The obstacles switched on while the character is on this platform.
    const std::vector<Engine::Ref<IActivable>>& Obstacles() const { return obstacles; }
    /// The hazards of this platform that come for the character.
    const std::vector<Engine::Ref<DangerousObstacle>>& DangerousObstacles() const {
        return dangerousObstacles;
    }

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<PathPoint>> pathPoints;
    std::vector<Engine::Ref<IEnemy>> enemies;
    std::vector<Engine::Ref<IActivable>> obstacles;
    std::vector<Engine::Ref<DangerousObstacle>> dangerousObstacles;
};

}  // namespace Vantle::Scripts::Game::Managers
