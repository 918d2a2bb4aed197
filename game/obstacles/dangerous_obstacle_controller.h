#pragma once
#include <vector>

#include "engine/core/delegate.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "engine/sequence/sequence.h"
#include "engine/tween/tween_handle.h"
#include "framework/core/game_state_manager.h"
#include "game/session/dangerous_obstacle.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

/// A hazard that comes for the character once the character reaches its platform: it turns to the
/// character, spins its model and moves to a point one unit in front of it; arriving there blows it
/// up and fails the level. A rope from it to anything else disarms it one frame after the rope
/// connects, leaving a loose physical body; a rope with both ends on it does not.
class DangerousObstacleController : public DangerousObstacle {
    VANTLE_COMPONENT(DangerousObstacleController)
public:
    using GameState = Tolvar::Scripts::Systems::GameStateSystem::GameState;

    /// Approach speed, units per second.
    static constexpr float MoveSpeed = 1;
    /// How far in front of the character the approach ends.
    static constexpr float GoalDistance = 1;
    /// Seconds the obstacle takes to turn towards its goal.
    static constexpr float LookDuration = 0.5f;
    /// Speed at which a revive throws the obstacle back and up.
    static constexpr float ReviveThrowSpeed = 10;

    /// Starts the approach on `target` (the character). Called by the player movement for each
    /// obstacle of the platform reached that is still dangerous.
    void ActivateObstacle(Engine::Transform& target) override;
    /// A rope with an end on this obstacle connected. The damage is not used.
    void Activate(int damage) override;
    /// Disarms the obstacle: a loose, solid physical body from now on.
    void ActivatePhysics();
    /// Stops the approach where it is.
    void StopMove();
    /// The player was revived: disarm and throw the obstacle back and up.
    void Revive();
    /// Sets the game state to `LevelFailed` unless it already is.
    void LevelFailed();
    /// Listens to the game state once the approach has started: a failed level freezes it.
    void GameStateChange(GameState gameState);

    /// The obstacle's body, kinematic while armed.
    Engine::Rigidbody* RigidBody() const { return rigidBody.Get(); }
    void SetRigidBody(Engine::Rigidbody* value) { rigidBody = value; }
    /// The visible model, spun during the approach.
    Engine::Transform* Model() const { return model.Get(); }
    void SetModel(Engine::Transform* value) { model = value; }
    /// Turns per second of the model during the approach.
    float RotationSpeed() const { return rotationSpeed; }
    void SetRotationSpeed(float value) { rotationSpeed = value; }

    static void Describe(Engine::TypeBuilder<DangerousObstacleController>& t);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Sequence CheckHitCountInThisFrame();
    void Arrive();
    void KillTweens();
    void Unsubscribe();

    Engine::Ref<Engine::Rigidbody> rigidBody;
    Engine::Ref<Engine::Transform> model;
    float rotationSpeed = 1;

    std::vector<Engine::Ref<Engine::Collider>> colliders;
    int numberOfActivations = 0;
    Engine::SequenceHandle checkHitCount;
    bool listening = false;
};

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
