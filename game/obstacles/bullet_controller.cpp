/*
 * Moves the bullet's body forward on each physics step, while a delayed call made in Start ends
 * its life. The two do not depend on each other: without a body the bullet stays put but still
 * disappears.
 */
#include "game/obstacles/bullet_controller.h"

#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

void BulletController::Describe(Engine::TypeBuilder<BulletController>& t) {
    t.Field("rigidBody", &BulletController::rigidBody)
        .Field("speed", &BulletController::speed)
        .Field("lifetime", &BulletController::lifetime);
}

void BulletController::Start() {
    // The bullet may be destroyed before the call comes, so the call holds a reference it can
    // test.
    const Engine::Ref<BulletController> self(this);
    Engine::TweenManager::DelayedCall(lifetime, [self] {
        if (self) Engine::Destroy(&self->gameObject());
    });
}

void BulletController::FixedUpdate() {
    if (auto* body = rigidBody.Get())
        body->MovePosition(body->Position() + transform().Forward() * (Engine::Time::DeltaTime() * speed));
}

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
