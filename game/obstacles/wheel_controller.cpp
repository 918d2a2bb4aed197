/*
 * Runs a hopping obstacle until a rope catches it. The bool overload of Activate starts or stops
 * the Jump sequence, which asks FindPosition for a landing spot and moves the wheel with tweens.
 * The int overload ends the hopping and hands the body to physics; the IsActive flag it sets keeps
 * the switch from starting another sequence.
 */
#include "game/obstacles/wheel_controller.h"

#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_sequence_handle.h"
#include "game/obstacles/death_cause.h"
#include "game/obstacles/physics_rest.h"
#include "game/obstacles/tied_enemies.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

using Engine::Ease;
using Engine::TransformTweens;
using Engine::Vector3;

void WheelController::Describe(Engine::TypeBuilder<WheelController>& t) {
    t.Field("rigidBody", &WheelController::rigidBody).Field("layer", &WheelController::layer);
}

void WheelController::Awake() {
    for (Engine::Collider* collider : gameObject().GetComponentsInChildren<Engine::Collider>()) {
        collider->SetIsTrigger(true);
        // Kept so that the int overload can make these same colliders solid later.
        colliders.emplace_back(collider);
    }
}

void WheelController::OnDisable() {
    Park(rigidBody.Get());
}

void WheelController::Activate(bool isActive) {
    // Stopping first means a repeated switch-on restarts the cycle instead of running two. Tweens
    // already started are not killed here.
    StopSequence(jump);
    if (isActive && !IsActive) jump = StartSequence(Jump());
}

void WheelController::Activate(int damage) {
    (void)damage;
    if (IsActive) return;
    // The sequence stops before the kill so that it cannot start new tweens afterwards. The scale
    // is then reset because the catch may come in the middle of a squash.
    StopSequence(jump);
    Engine::TweenManager::Kill(transform());
    transform().SetLocalScale({1, 1, 1});
    IsActive = true;
    // Blame is given before the release, so the cause is already set when the fall begins.
    for (Enemy::IEnemy* tied : EnemiesTiedTo(*this)) tied->Blame("Fall", KindOf(gameObject()));
    Release(rigidBody.Get());
    for (const auto& collider : colliders)
        if (collider) collider->SetIsTrigger(false);
}

// Each ray starts 5 units above the wheel's height and runs 10 down, so ground up to 5 units
// higher or lower is found. The farthest spot is tried first, and `point` is written only on a
// hit.
bool WheelController::GroundAhead(Vector3& point) const {
    for (int i = 1; i <= 3; ++i) {
        const Vector3 from = transform().Position() +
                             transform().Forward() * (direction * Reach / static_cast<float>(i)) +
                             Vector3{0, 5, 0};
        Engine::RaycastHit hit;
        if (Engine::Physics::Raycast(from, Vector3::Down(), 10, static_cast<std::uint32_t>(layer), hit)) {
            point = hit.point;
            return true;
        }
    }
    return false;
}

Vector3 WheelController::FindPosition() {
    Vector3 point;
    if (GroundAhead(point)) return point;
    direction = -direction;
    if (GroundAhead(point)) return point;
    // With no ground either way, the second flip restores the heading and the wheel hops on the
    // spot. A successful turn above keeps its new heading for later hops.
    direction = -direction;
    return transform().Position();
}

Engine::Sequence WheelController::Jump() {
    while (true) {
        // One full cycle takes 1.5 + 0.1 + 0.5 = 2.1 s, and the first hop also waits out the rest.
        co_await Engine::WaitSeconds(Rest);
        const Vector3 target = FindPosition();
        TransformTweens::Scale(transform(), {1.2f, 0.8f, 1.2f}, 0.1f).SetEase(Ease::InOutSine);
        co_await Engine::WaitSeconds(0.1);
        // These three steps last 0.1 + 0.2 + 0.2 = 0.5 s, the same as JumpTime, so the scale is
        // back to 1 as the wheel lands and the landing squash begins.
        Engine::TweenManager::CreateSequence()
            .Append(TransformTweens::Scale(transform(), {0.8f, 1.2f, 0.8f}, 0.1f).SetEase(Ease::OutSine))
            .Append(TransformTweens::Scale(transform(), {1.1f, 0.9f, 1.1f}, 0.2f).SetEase(Ease::InOutSine))
            .Append(TransformTweens::Scale(transform(), {1, 1, 1}, 0.2f).SetEase(Ease::InOutSine));
        Engine::Transform& self = transform();
        TransformTweens::Jump(self, target, JumpHeight, 1, JumpTime).OnComplete([&self] {
            Engine::TweenManager::CreateSequence()
                .Append(TransformTweens::Scale(self, {1.2f, 0.7f, 1.2f}, 0.1f).SetEase(Ease::OutSine))
                .Append(TransformTweens::Scale(self, {1, 1, 1}, 0.2f).SetEase(Ease::InOutSine));
        });
        // The landing squash plays out during the next rest: a hop cycle is the rest plus the
        // squash before take-off and the jump itself.
        co_await Engine::WaitSeconds(JumpTime);
    }
}

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
