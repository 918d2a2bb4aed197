#pragma once
// What a platform and the player movement know of a hazard that comes for the character, so that
// neither needs the obstacles themselves.
#include "engine/core/delegate.h"
#include "engine/scene/transform.h"
#include "game/session/active_object.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

/// A hazard of a platform that comes for the character once the character reaches the platform.
/// Each platform lists its own; the player movement starts them and waits until none is dangerous.
class DangerousObstacle : public ActiveObject {
public:
    using DeactivatedHandler = Engine::Handler<void, DangerousObstacle&>;

    /// Starts the approach on `target` (the character). Called by the player movement for each
    /// obstacle of the platform reached that is still dangerous.
    virtual void ActivateObstacle(Engine::Transform& target) = 0;

    /// False until the obstacle is disarmed or has reached the character.
    bool IsNotDangerous() const { return isNotDangerous; }
    void SetIsNotDangerous(bool value) { isNotDangerous = value; }

    /// Subscribes to the disarming of the obstacle (raised with it each time it is disarmed).
    void AddObstacleDeactivatedAction(DeactivatedHandler handler) {
        obstacleDeactivatedAction += std::move(handler);
    }
    /// Unsubscribes (the most recently added equal handler); nothing when absent.
    void RemoveObstacleDeactivatedAction(const DeactivatedHandler& handler) {
        obstacleDeactivatedAction -= handler;
    }

protected:
    /// Raised with the obstacle each time it is disarmed.
    Engine::Delegate<void(DangerousObstacle&)> obstacleDeactivatedAction =
        Engine::Delegate<void(DangerousObstacle&)>::DoNothing();
    bool isNotDangerous = false;
};

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
