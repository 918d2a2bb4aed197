/*
 * Switches a rigid body between held still and loose under physics; a null body is ignored.
 */
#include "game/obstacles/physics_rest.h"

#include "engine/physics/rigidbody.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

void Park(Engine::Rigidbody* body) {
    if (!body) return;
    body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousSpeculative);
    body->SetIsKinematic(true);
}

void Release(Engine::Rigidbody* body) {
    if (!body) return;
    // The body leaves the kinematic state before it gets the dynamic mode, and Park goes the
    // opposite way, so neither function pairs that mode with a kinematic body.
    body->SetIsKinematic(false);
    body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousDynamic);
}

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
