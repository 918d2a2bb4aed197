#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_data.h"

namespace Vantle::Engine {
namespace {

template <typename T>
void EraseOne(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

void DropConstraint(JointState& js) {
    if (js.constraint) Data().world->removeConstraint(js.constraint.get());
    js.constraint.reset();
    js.bodyA = js.bodyB = nullptr;
    js.dirty = true;
}

void RemoveOwnObject(ColliderState& cs) {
    if (cs.objectInWorld) Data().world->removeCollisionObject(cs.object.get());
    cs.objectInWorld = false;
}

}  // namespace

WorldData& Data() {
    return World::Current().Get<WorldData>();
}

btDiscreteDynamicsWorld& PhysicsWorld::Bullet() {
    WorldData& d = Data();
    if (!d.world) {
        d.configuration = std::make_unique<btDefaultCollisionConfiguration>();
        d.dispatcher = std::make_unique<btCollisionDispatcher>(d.configuration.get());
        d.broadphase = std::make_unique<btDbvtBroadphase>();
        d.broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&d.filter);
        d.solver = std::make_unique<btSequentialImpulseConstraintSolver>();
        d.world = std::make_unique<btDiscreteDynamicsWorld>(d.dispatcher.get(), d.broadphase.get(),
                                                            d.solver.get(), d.configuration.get());
        d.world->setGravity(ToBt(Physics::Gravity()));
    }
    return *d.world;
}

bool PhysicsWorld::Empty() {
    return Data().bodies.empty() && Data().colliders.empty();
}

void PhysicsWorld::Step(float dt) {
    WorldData& d = Data();
    if (d.bodies.empty() && d.colliders.empty()) return;
    CheckHierarchy();
    Refresh();
    PushPoses();
    PlaceBodyTriggers();
    for (std::size_t i = 0; i < d.beforeSimulate.size(); ++i) d.beforeSimulate[i].second(dt);
    // One fixed step per call: the game loop already keeps the fixed-step clock.
    d.world->stepSimulation(dt, 0, dt);
    PullPoses();
    PlaceBodyTriggers();
    d.contacts.Collect(*d.dispatcher);
}

void PhysicsWorld::DispatchContacts() {
    Data().contacts.Dispatch();
}

void WorldData::Teardown() {
    WorldData& d = *this;
    for (Joint* j : d.joints) {
        DropConstraint(j->State());
        j->State().registered = false;
    }
    for (Collider* c : d.colliders) {
        RemoveOwnObject(c->State());
        c->State() = ColliderState{};
    }
    for (Rigidbody* b : d.bodies) {
        if (b->State().inWorld) d.world->removeRigidBody(b->State().body.get());
        b->State() = BodyState{};
    }
    d.contacts.Clear();
    d.world.reset();
    d.solver.reset();
    d.broadphase.reset();
    d.dispatcher.reset();
    d.configuration.reset();
    d.bodies.clear();
    d.colliders.clear();
    d.joints.clear();
    d.beforeSimulate.clear();
    d.dirty = false;
    d.nextSerial = 1;
}

int PhysicsWorld::AddBeforeSimulate(std::function<void(float)> solver) {
    int id = Data().nextSolverId++;
    Data().beforeSimulate.emplace_back(id, std::move(solver));
    return id;
}

void PhysicsWorld::RemoveBeforeSimulate(int id) {
    std::erase_if(Data().beforeSimulate, [id](const auto& s) { return s.first == id; });
}

const std::vector<Rigidbody*>& PhysicsWorld::Bodies() {
    return Data().bodies;
}
const std::vector<Collider*>& PhysicsWorld::Colliders() {
    return Data().colliders;
}
const std::vector<Joint*>& PhysicsWorld::Joints() {
    return Data().joints;
}

void PhysicsWorld::Register(Rigidbody& body) {
    Bullet();
    BodyState& s = body.State();
    if (s.registered) return;
    s.registered = true;
    s.dirty = true;
    Data().bodies.push_back(&body);
    Data().dirty = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    BodyState& s = body.State();
    if (!s.registered) return;
    WorldData& d = Data();
    // The Bullet body goes now, so every constraint on it must go first.
    for (Joint* j : d.joints) {
        JointState& js = j->State();
        if (js.constraint && (js.bodyA == s.body.get() || js.bodyB == s.body.get())) DropConstraint(js);
    }
    for (Collider* c : d.colliders)
        if (c->State().owner == &body) {
            c->State().owner = nullptr;
            RemoveOwnObject(c->State());
        }
    if (s.inWorld) d.world->removeRigidBody(s.body.get());
    s = BodyState{};
    EraseOne(d.bodies, &body);
    d.dirty = true;
}

void PhysicsWorld::Register(Collider& collider) {
    Bullet();
    ColliderState& cs = collider.State();
    if (cs.registered) return;
    cs.registered = true;
    cs.shapeDirty = true;
    cs.serial = Data().nextSerial++;
    Data().colliders.push_back(&collider);
    Data().dirty = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    ColliderState& cs = collider.State();
    if (!cs.registered) return;
    if (cs.owner) MarkDirty(*cs.owner);
    RemoveOwnObject(cs);
    cs = ColliderState{};
    EraseOne(Data().colliders, &collider);
    Data().dirty = true;
}

void PhysicsWorld::Register(Joint& joint) {
    Bullet();
    JointState& js = joint.State();
    if (js.registered) return;
    js.registered = true;
    js.dirty = true;
    Data().joints.push_back(&joint);
    Data().dirty = true;
}

void PhysicsWorld::Unregister(Joint& joint) {
    JointState& js = joint.State();
    if (!js.registered) return;
    DropConstraint(js);
    js.registered = false;
    EraseOne(Data().joints, &joint);
}

void PhysicsWorld::MarkDirty(Rigidbody& body) {
    BodyState& s = body.State();
    if (!s.registered) return;
    s.dirty = true;
    // Out of the world until rebuilt: Bullet must not touch a compound whose shapes are changing.
    if (s.inWorld) Data().world->removeRigidBody(s.body.get());
    s.inWorld = false;
    Data().dirty = true;
}

void PhysicsWorld::MarkDirty(Collider& collider) {
    ColliderState& cs = collider.State();
    if (!cs.registered) return;
    cs.shapeDirty = true;
    RemoveOwnObject(cs);
    if (cs.owner) MarkDirty(*cs.owner);
    Data().dirty = true;
}

void PhysicsWorld::MarkDirty(Joint& joint) {
    if (!joint.State().registered) return;
    joint.State().dirty = true;
    Data().dirty = true;
}

void PhysicsWorld::RefilterAll() {
    WorldData& d = Data();
    for (Rigidbody* b : d.bodies) MarkDirty(*b);
    for (Collider* c : d.colliders) MarkDirty(*c);
}

}  // namespace Vantle::Engine
