#pragma once
// The physics world's state, shared by the files that implement `PhysicsWorld`. Engine physics only.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/contact_events.h"
#include "engine/physics/layer_filter.h"

namespace Vantle::Engine {

class Collider;
class Joint;
class Rigidbody;

/// The physics part of the engine world. Ending it takes every body, collider and joint out of
/// Bullet before Bullet's world goes.
struct WorldData : WorldPartState {
    static constexpr WorldPart Part = WorldPart::Physics;
    void Teardown() override;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    LayerFilter filter;
    /// Registration order; a removed body, collider or joint leaves a null until `CompactLists`.
    std::vector<Rigidbody*> bodies;
    bool bodiesRemoved = false;
    std::vector<Collider*> colliders;
    bool collidersRemoved = false;
    std::vector<Joint*> joints;
    bool jointsRemoved = false;
    /// Something structural changed since the last refresh.
    bool dirty = false;
    /// The colliders with a collision object of their own, static or following a body, as the last
    /// refresh left them; while the world is not dirty they are exactly those.
    std::vector<Collider*> statics;
    std::vector<Collider*> bodyTriggers;
    /// The scene graph's version when the parents and layers were last compared.
    std::uint64_t checkedSceneVersion = 0;
    std::uint64_t nextSerial = 1;
    std::vector<std::pair<int, std::function<void(float)>>> beforeSimulate;
    int nextSolverId = 1;
    ContactEvents contacts;
};

/// The current world's physics state.
WorldData& Data();
/// Closes the places of removed bodies, colliders and joints in their lists, keeping the order of
/// the others.
void CompactLists(WorldData& d);

/// Pushes moved transforms and kinematic targets to Bullet (before the step).
void PushPoses();
/// Writes simulated poses and kinematic targets back to the transforms (after the step).
void PullPoses();
/// Marks the world dirty when an object of a body or collider changed parent or layer.
void CheckHierarchy();
/// Places the own collision objects of triggers that follow a body on that body.
void PlaceBodyTriggers();
/// Lists the colliders with their own collision object again (at the end of a refresh).
void ListOwnObjects(WorldData& d);

}  // namespace Vantle::Engine
