/*
 * Copies the character's position each frame without smoothing, while the heading is damped and
 * carries its turning speed from frame to frame in currentVelocity.
 */
#include "game/player/player_look_controller.h"

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/math/smooth_damp.h"
#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/time/time.h"

namespace Vantle::Scripts::Game::Controllers::Player {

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
    const Engine::Vector3 forward = Engine::SmoothDamp(transform().Forward(), lookDirection, currentVelocity,
                                                       smoothTime, Engine::Time::DeltaTime());
    // Damping between opposite headings, say (0,0,1) and (0,0,-1), runs along a line through zero.
    // A vector that short gives no direction to look in, so the rotation stays as it was for this
    // frame.
    if (forward.Magnitude() < 1e-4f) return;
    transform().SetRotation(Engine::Quaternion::LookRotation(forward.Normalized()));
}

}  // namespace Vantle::Scripts::Game::Controllers::Player
