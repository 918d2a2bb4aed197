/*
 * Swings a transform sideways with an endless tween while switched on. Awake stores the rest
 * position, and Activate starts the swing from it or kills the tween.
 */
#include "game/obstacles/pendulum_controller.h"

#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

void PendulumController::Describe(Engine::TypeBuilder<PendulumController>& t) {
    t.Field("controller", &PendulumController::controller);
}

void PendulumBall::Describe(Engine::TypeBuilder<PendulumBall>& t) {
    (void)t;  // all behaviour inherited
}

void PendulumController::Awake() {
    if (auto* moving = controller.Get()) startPosition = moving->LocalPosition();
}

void PendulumController::Activate(bool isActive) {
    Engine::Transform* moving = controller.Get();
    if (!moving) return;
    if (!isActive) {
        Engine::TweenManager::Kill(*moving);
        return;
    }
    // The target comes from the stored position, so repeated starts do not shift it: from x = 2 it
    // swings to x = 3, 2 s each way.
    Engine::TransformTweens::LocalMove(*moving, startPosition + Engine::Vector3{1, 0, 0}, SwingTime)
        .SetEase(Engine::Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::Yoyo);
}

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
