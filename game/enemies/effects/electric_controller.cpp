#include "game/enemies/effects/electric_controller.h"

#include "engine/physics/rigidbody.h"
#include "engine/resources/type_builder.h"
#include "game/enemies/physic_controller.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

void ElectricController::Describe(Engine::TypeBuilder<ElectricController>& t) {
    t.Field("physicController", &ElectricController::physicController);
}

void ElectricController::ActivateElectric() {
    if (isActive) return;
    isActive = true;
    ShowElectricEffect();
    timerSequence = StartSequence(Timer());
}

void ElectricController::Deactivate() {
    isActive = false;
    StopSequence(timerSequence);
    if (!physicController) return;
    for (const auto& body : physicController->RigidBodies)
        if (body) body->SetIsKinematic(false);
}

Engine::Sequence ElectricController::Timer() {
    if (physicController) {
        physicController->ActivatePhysic();
        // The body stiffens in the pose it has.
        for (const auto& body : physicController->RigidBodies) {
            if (!body) continue;
            body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousSpeculative);
            body->SetIsKinematic(true);
        }
    }
    co_await Engine::WaitSeconds(Time);
    die();
}

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
