#include "game/obstacles/gas_bottle_controller.h"

#include "engine/physics/collider.h"
#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_graph.h"
#include "engine/time/time.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/vibration/vibration_manager.h"
#include "game/obstacles/death_cause.h"
#include "game/obstacles/tied_enemies.h"
#include "game/obstacles/vfx_manager.h"
#include "game/session/game_data_manager.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

using Tolvar::Scripts::Systems::AudioSystem::AudioManager;
using Tolvar::Scripts::Systems::VibrationSystem::HapticType;
using Tolvar::Scripts::Systems::VibrationSystem::VibrationManager;

void GasBottleController::Describe(Engine::TypeBuilder<GasBottleController>& t) {
    t.Field("rigidBody", &GasBottleController::rigidBody)
        .Field("fireVfx", &GasBottleController::fireVfx)
        .Field("explosionRange", &GasBottleController::explosionRange);
}

void GasBottleController::Activate(int damage) {
    (void)damage;
    if (IsActive) return;
    AudioManager::PlaySfx(Managers::GameDataManager::BalloonAudio(), 1);
    if (auto* fire = fireVfx.Get()) fire->Play();
    IsActive = true;
    // Whoever hangs on the bottle goes up with it and dies of it, in the blast or out of sight.
    for (Enemy::IEnemy* tied : EnemiesTiedTo(*this)) tied->Blame("Explosion", KindOf(gameObject()));
    flySequence = StartSequence(Fly());
}

Engine::Sequence GasBottleController::Fly() {
    const Engine::Vector3 direction = transform().Up();
    Engine::Rigidbody* body = rigidBody.Get();
    // The target is kept here, not read back from the body: a frame without a physics step has not
    // moved the body yet, and reading it would lose that frame's way.
    Engine::Vector3 position = body ? body->Position() : transform().Position();
    float elapsed = 0;
    while (elapsed < FlyTime) {
        const float dt = Engine::Time::DeltaTime();
        elapsed += dt;
        position = position + direction * (dt * FlySpeed);
        if (body = rigidBody.Get(); body) body->MovePosition(position);
        co_await Engine::NextFrame();
    }
    co_await Blast();
}

Engine::Sequence GasBottleController::Blast() {
    blasting = true;
    if (auto* range = explosionRange.Get()) range->SetActive(true);
    co_await Engine::NextFrame();
    // A frame may pass without a physics step (60 frames against 50 steps a second); the blast
    // volume must meet at least one step, or it would reach nobody.
    co_await Engine::NextPhysicsStep();
    co_await Engine::NextFrame();
    Explosion();
}

void GasBottleController::Explosion() {
    VibrationManager::Vibrate(HapticType::MediumImpact);
    Managers::VfxManager::Explosion(transform().Position() + transform().Up() * ExplosionOffset);
    Engine::Destroy(&gameObject());
}

void GasBottleController::OnDisable() {
    StopSequence(flySequence);
    if (auto* body = rigidBody.Get()) {
        body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousSpeculative);
        body->SetIsKinematic(true);
    }
}

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
