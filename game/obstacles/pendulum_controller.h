#pragma once
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/session/activable.h"
#include "game/session/active_object.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

/// A pendulum: while the character stands on its platform its moving part swings one unit to the
/// side and back, for ever, easing at each end; switched off it stops where it is. Its ball hangs
/// from the moving part.
class PendulumController final : public Engine::Component, public IActivable {
    VANTLE_COMPONENT(PendulumController)
public:
    static constexpr float SwingTime = 2;

    void Activate(bool isActive) override;
    /// The moving part's local position at creation.
    Engine::Vector3 StartPosition() const { return startPosition; }

    static void Describe(Engine::TypeBuilder<PendulumController>& t);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Transform> controller;
    Engine::Vector3 startPosition{};
};

/// The ball of a pendulum: an attachable object with no behaviour of its own (a rope sticks to it
/// and swings with it).
class PendulumBall final : public ActiveObject {
    VANTLE_COMPONENT(PendulumBall)
public:
    static void Describe(Engine::TypeBuilder<PendulumBall>& t);
};

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
