#include "game/player/player_look_controller.h"

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/time/time.h"

namespace Vantle::Scripts::Game::Controllers::Player {

namespace {
// Critically damped spring towards `target` (the closed form of Game Programming Gems 4, 1.10):
// no overshoot, settles in about `smoothTime`.
Engine::Vector3 SmoothDamp(Engine::Vector3 current, Engine::Vector3 target, Engine::Vector3& velocity,
                           float smoothTime, float dt) {
    if (smoothTime <= 0 || dt <= 0) {
        velocity = {};
        return smoothTime <= 0 ? target : current;
    }
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Engine::Vector3 change = current - target;
    const Engine::Vector3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    return target + (change + temp) * decay;
}
}  // namespace

void PlayerLookController::Describe(Engine::TypeBuilder<PlayerLookController>& t) {
    t.Field("playerMoveControllerTransform", &PlayerLookController::playerMoveControllerTransform);
}

void PlayerLookController::Awake() {
    if (auto* character = playerMoveControllerTransform.Get()) lookDirection = character->Forward();
}

void PlayerLookController::Update() {
    Engine::Transform* character = playerMoveControllerTransform.Get();
    if (!character) return;
    lookDirection = character->Forward();
    transform().SetPosition(character->Position());
    const Engine::Vector3 forward = SmoothDamp(transform().Forward(), lookDirection, currentVelocity,
                                               smoothTime, Engine::Time::DeltaTime());
    if (forward.Magnitude() < 1e-4f) return;
    transform().SetRotation(Engine::Quaternion::LookRotation(forward.Normalized()));
}

}  // namespace Vantle::Scripts::Game::Controllers::Player
