/*
 * Lets a rope loosen a body, and removes the object once it strays too far sideways. Awake records
 * the start position that the polling sequence, started on enable, measures against.
 */
#include "game/obstacles/trash_controller.h"

#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "game/obstacles/physics_rest.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

void TrashController::Describe(Engine::TypeBuilder<TrashController>& t) {
    t.Field("rigidBody", &TrashController::rigidBody);
}

void TrashController::Awake() {
    startPosition = transform().Position();
}

void TrashController::OnEnable() {
    // Stopping the earlier handle first keeps a single poll running.
    StopSequence(checkDistance);
    checkDistance = StartSequence(CheckDistance());
}

void TrashController::OnDisable() {
    StopSequence(checkDistance);
    Park(rigidBody.Get());
}

void TrashController::Activate(int damage) {
    (void)damage;
    if (IsActive) return;
    IsActive = true;
    Release(rigidBody.Get());
}

Engine::Sequence TrashController::CheckDistance() {
    while (true) {
        co_await Engine::WaitSeconds(CheckInterval);
        Engine::Vector3 offset = transform().Position() - startPosition;
        // With height dropped, an offset of (6, -50, 6) measures about 8.49 and passes the limit
        // of 8, while (0, -50, 0) measures 0.
        offset.y = 0;
        if (offset.Magnitude() > MaxDistance) {
            Engine::Destroy(&gameObject());
            co_return;
        }
    }
}

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
