#pragma once
#include "engine/physics/rigidbody.h"
#include "engine/scene/ref.h"
#include "game/session/active_object.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

/// A catapult's core. It grows in 0.3 s, waits 3 s in the catapult's cup, then flies straight along
/// its forward axis at 15 units per second for 1.5 s (22.5 units), dragging whatever a rope ties to
/// it, and is gone: its ropes let go.
class CoreController final : public ActiveObject {
    VANTLE_COMPONENT(CoreController)
public:
    static constexpr float MoveSpeed = 15;
    static constexpr float GrowTime = 0.3f;
    static constexpr float WaitTime = 3;
    static constexpr float FlyTime = 1.5f;

    /// A rope connected: nothing more happens (the core flies anyway); the damage is not used.
    void Activate(int damage) override;
    /// True once the core flies.
    bool CanMove() const { return canMove; }
    /// Seconds of real time until the core flies off (0 once it flies).
    float SecondsToLaunch() const;

    static void Describe(Engine::TypeBuilder<CoreController>& t);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    Engine::Ref<Engine::Rigidbody> rigidBody;
    bool canMove = false;
    double createdAt = 0;  // unscaled time of creation
};

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
