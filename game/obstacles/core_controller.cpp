/*
 * Takes a core through its life with two nested delayed calls booked in Awake: the first sets
 * `canMove`, the second frees the ropes and destroys the object. FixedUpdate does nothing until
 * `canMove` is set, then moves the body. A rope connecting through Activate does not alter this
 * timing; it only blames the tied enemies' fall on the core.
 */
#include "game/obstacles/core_controller.h"

#include <algorithm>

#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/obstacles/death_cause.h"
#include "game/obstacles/tied_enemies.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

void CoreController::Describe(Engine::TypeBuilder<CoreController>& t) {
    t.Field("rigidBody", &CoreController::rigidBody);
}

void CoreController::Activate(int damage) {
    (void)damage;
    IsActive = true;
    // Whoever hangs on the core goes where the core goes: into the cup, then out of sight.
    for (Enemy::IEnemy* tied : EnemiesTiedTo(*this)) tied->Blame("Fall", KindOf(gameObject()));
}

float CoreController::SecondsToLaunch() const {
    if (canMove) return 0;
    // A core made at 10 s has 1.8 s left at 11.2 s. The floor of zero covers the moment when the
    // wait is over but the delayed call has not run yet.
    return std::max(0.0f, WaitTime - static_cast<float>(Engine::Time::UnscaledTime() - createdAt));
}

void CoreController::Awake() {
    createdAt = Engine::Time::UnscaledTime();
    transform().SetLocalScale(Engine::Vector3::Zero());
    Engine::TransformTweens::Scale(transform(), 1, GrowTime).SetEase(Engine::Ease::OutBack);
    const Engine::Ref<CoreController> self(this);
    // Real time, as the catapult's launch effect is: the two stay together whatever the time scale.
    Engine::TweenManager::DelayedCall(
        WaitTime,
        [self] {
            if (!self) return;
            self->canMove = true;
            Engine::TweenManager::DelayedCall(
                FlyTime,
                [self] {
                    // Tested again because the core may have been destroyed during the flight.
                    if (!self) return;
                    self->DeactivateRopes();
                    Engine::Destroy(&self->gameObject());
                },
                true);
        },
        true);
}

void CoreController::FixedUpdate() {
    if (!canMove) return;
    if (auto* body = rigidBody.Get())
        body->MovePosition(body->Position() +
                           transform().Forward() * (Engine::Time::DeltaTime() * MoveSpeed));
}

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
