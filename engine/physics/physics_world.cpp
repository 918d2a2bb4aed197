/*
 * Keeps the lists of registered bodies, colliders and joints, and drives the Bullet world behind
 * them. Registering or changing a component sets dirty flags, and a changed body or collider is
 * taken out of Bullet at once; Step then calls Refresh before it simulates. Removal leaves a null
 * in a list so that stored indices stay valid, and CompactLists closes the gaps before the next
 * use. Ownership sets the order everywhere: constraints go before the bodies they hold, and
 * objects leave the Bullet world before their memory is freed.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "base/assert.h"

#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_data.h"

namespace Vantle::Engine {
namespace {

// Drops the nulls that removals left in a list and renumbers the places of the others.
template <typename T>
void Compact(std::vector<T*>& list, bool& removed) {
    // With {A, null, C} the list becomes {A, C} and C's index drops from 2 to 1. Without a removal
    // the indices are already right, since registration appends.
    if (!removed) return;
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i) PhysicsAccess::Of(*list[i]).index = i;
    removed = false;
}

// Empties the item's place in its list (closed before the list's next use, which keeps its order).
template <typename T>
void Vacate(std::vector<T*>& list, bool& removed, T& item, std::size_t index) {
    VANTLE_ASSERT(index < list.size() && list[index] == &item);
    // The stored index spares a search, and writing null instead of erasing keeps the other items'
    // indices valid.
    if (index < list.size() && list[index] == &item) list[index] = nullptr;
    removed = true;
}

// UnlinkJoint finds the bodies through bodyA and bodyB, so it runs before they are cleared, and
// the world lets go of the constraint before reset frees it. The joint stays registered and dirty,
// ready to be built again.
void DropConstraint(Joint& joint) {
    JointState& js = PhysicsAccess::Of(joint);
    if (js.constraint) {
        UnlinkJoint(joint);
        Data().world->removeConstraint(js.constraint.get());
    }
    js.constraint.reset();
    js.bodyA = js.bodyB = nullptr;
    js.dirty = true;
}

void RemoveOwnObject(ColliderState& cs) {
    if (cs.objectInWorld) Data().world->removeCollisionObject(cs.object.get());
    cs.objectInWorld = false;
}

Rigidbody* OwnerOf(btRigidBody* body) {
    return body ? static_cast<Rigidbody*>(body->getUserPointer()) : nullptr;
}

}  // namespace

// Expects bodyA and bodyB to be set already. A joint with both ends on one body is entered twice,
// and UnlinkJoint takes out one entry per end, which keeps the two balanced.
void LinkJoint(Joint& joint) {
    const JointState& js = PhysicsAccess::Of(joint);
    for (Rigidbody* body : {OwnerOf(js.bodyA), OwnerOf(js.bodyB)})
        if (body) PhysicsAccess::Of(*body).joints.push_back(&joint);
}

void UnlinkJoint(Joint& joint) {
    const JointState& js = PhysicsAccess::Of(joint);
    for (Rigidbody* body : {OwnerOf(js.bodyA), OwnerOf(js.bodyB)}) {
        if (!body) continue;
        auto& list = PhysicsAccess::Of(*body).joints;
        auto it = std::find(list.begin(), list.end(), &joint);
        VANTLE_ASSERT(it != list.end());
        if (it != list.end()) list.erase(it);
    }
}

void CompactLists(WorldData& d) {
    Compact(d.bodies, d.bodiesRemoved);
    Compact(d.colliders, d.collidersRemoved);
    Compact(d.joints, d.jointsRemoved);
}

WorldData& Data() {
    return World::Current().Get<WorldData>();
}

// The parts are built in order of need, because the dispatcher and the world keep plain pointers
// to what they are given; WorldData owns them all.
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
    CompactLists(Data());
    return Data().bodies.empty() && Data().colliders.empty();
}

void PhysicsWorld::Step(float dt) {
    WorldData& d = Data();
    CompactLists(d);
    if (d.bodies.empty() && d.colliders.empty()) return;
    // The lists are not empty here, so some Register call has already created d.world through
    // Bullet().
    CheckHierarchy();
    Refresh();
    PushPoses();
    PlaceBodyTriggers();
    for (std::size_t i = 0; i < d.beforeSimulate.size(); ++i) d.beforeSimulate[i].second(dt);
    // One fixed step per call: the game loop already keeps the fixed-step clock.
    d.world->stepSimulation(dt, 0, dt);
    PullPoses();
    // Placed a second time because the simulation has just moved the bodies.
    PlaceBodyTriggers();
    d.contacts.Collect(*d.dispatcher);
}

// Step merely collects contacts; the callbacks go out here, so the code they run cannot change the
// world in the middle of a step.
void PhysicsWorld::DispatchContacts() {
    Data().contacts.Dispatch();
}

// The helpers below reach Bullet through Data(), so this must be the current World's data. Joints
// go first, while the bodies they are linked to still exist.
void WorldData::Teardown() {
    WorldData& d = *this;
    CompactLists(d);
    for (Joint* j : d.joints) {
        DropConstraint(*j);
        PhysicsAccess::Of(*j).registered = false;
    }
    CompactLists(d);
    for (Collider* c : d.colliders) {
        RemoveOwnObject(PhysicsAccess::Of(*c));
        PhysicsAccess::Of(*c) = ColliderState{};
    }
    // The fresh state has `registered` false, so the Unregister in the component's destructor
    // later returns at once.
    for (Rigidbody* b : d.bodies) {
        if (PhysicsAccess::Of(*b).inWorld) d.world->removeRigidBody(PhysicsAccess::Of(*b).body.get());
        PhysicsAccess::Of(*b) = BodyState{};
    }
    d.contacts.Clear();
    // The world goes before the parts it points to, in the reverse of the order in Bullet().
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
    d.statics.clear();
    d.bodyTriggers.clear();
    d.checkedSceneVersion = 0;
    d.nextSerial = 1;
}

// Ids keep counting up, even across Teardown, so an old id cannot remove a solver added later.
int PhysicsWorld::AddBeforeSimulate(std::function<void(float)> solver) {
    int id = Data().nextSolverId++;
    Data().beforeSimulate.emplace_back(id, std::move(solver));
    return id;
}

void PhysicsWorld::RemoveBeforeSimulate(int id) {
    std::erase_if(Data().beforeSimulate, [id](const auto& s) { return s.first == id; });
}

// This is the live list, free of nulls on return; an Unregister while a caller walks it puts one
// back.
const std::vector<Rigidbody*>& PhysicsWorld::Bodies() {
    CompactLists(Data());
    return Data().bodies;
}
const std::vector<Collider*>& PhysicsWorld::Colliders() {
    CompactLists(Data());
    return Data().colliders;
}
const std::vector<Joint*>& PhysicsWorld::Joints() {
    CompactLists(Data());
    return Data().joints;
}

void PhysicsWorld::Register(Rigidbody& body) {
    // Creates the world before anything is registered, which is why the removal code can use
    // Data().world without a check.
    Bullet();
    BodyState& s = PhysicsAccess::Of(body);
    if (s.registered) return;
    s.registered = true;
    s.dirty = true;
    CompactLists(Data());
    s.index = Data().bodies.size();
    Data().bodies.push_back(&body);
    Data().dirty = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    BodyState& s = PhysicsAccess::Of(body);
    if (!s.registered) return;
    WorldData& d = Data();
    // The Bullet body goes now, so every constraint on it must go first.
    for (Joint* j : std::vector<Joint*>(s.joints)) DropConstraint(*j);
    // The loop walks a copy because UnlinkJoint erases from s.joints. A joint listed twice is
    // harmless, as its second DropConstraint finds no constraint.
    VANTLE_ASSERT(s.joints.empty());
    // This list has not been compacted, so nulls are skipped. The colliders stay registered,
    // merely without an owner.
    for (Collider* c : d.colliders)
        if (c && PhysicsAccess::Of(*c).owner == &body) {
            PhysicsAccess::Of(*c).owner = nullptr;
            RemoveOwnObject(PhysicsAccess::Of(*c));
        }
    if (s.inWorld) d.world->removeRigidBody(s.body.get());
    Vacate(d.bodies, d.bodiesRemoved, body, s.index);
    // Frees the Bullet body and compound, so it has to follow removeRigidBody and the use of
    // s.index.
    s = BodyState{};
    d.dirty = true;
}

void PhysicsWorld::Register(Collider& collider) {
    Bullet();
    ColliderState& cs = PhysicsAccess::Of(collider);
    if (cs.registered) return;
    cs.registered = true;
    cs.shapeDirty = true;
    // Joints draw from the same counter, so serials in one list rise but may have gaps: collider
    // 1, joint 2, collider 3.
    cs.serial = Data().nextSerial++;
    CompactLists(Data());
    cs.index = Data().colliders.size();
    Data().colliders.push_back(&collider);
    Data().dirty = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    ColliderState& cs = PhysicsAccess::Of(collider);
    if (!cs.registered) return;
    // The owner's compound holds a plain pointer to this collider's shape, so the body must leave
    // the world before the reset below frees the shape.
    if (cs.owner) MarkDirty(*cs.owner);
    RemoveOwnObject(cs);
    Vacate(Data().colliders, Data().collidersRemoved, collider, cs.index);
    cs = ColliderState{};
    Data().dirty = true;
}

void PhysicsWorld::Register(Joint& joint) {
    Bullet();
    JointState& js = PhysicsAccess::Of(joint);
    if (js.registered) return;
    js.registered = true;
    js.dirty = true;
    js.serial = Data().nextSerial++;
    CompactLists(Data());
    js.index = Data().joints.size();
    Data().joints.push_back(&joint);
    Data().dirty = true;
}

void PhysicsWorld::Unregister(Joint& joint) {
    JointState& js = PhysicsAccess::Of(joint);
    if (!js.registered) return;
    DropConstraint(joint);
    // The rest of the state is kept, so the connected anchor fixed at the first build survives
    // disabling and enabling the joint.
    js.registered = false;
    Vacate(Data().joints, Data().jointsRemoved, joint, js.index);
}

void PhysicsWorld::MarkDirty(Rigidbody& body) {
    BodyState& s = PhysicsAccess::Of(body);
    if (!s.registered) return;
    s.dirty = true;
    // Out of the world until rebuilt: Bullet must not touch a compound whose shapes are changing.
    if (s.inWorld) Data().world->removeRigidBody(s.body.get());
    s.inWorld = false;
    Data().dirty = true;
}

void PhysicsWorld::MarkDirty(Collider& collider) {
    ColliderState& cs = PhysicsAccess::Of(collider);
    if (!cs.registered) return;
    cs.shapeDirty = true;
    RemoveOwnObject(cs);
    if (cs.owner) MarkDirty(*cs.owner);
    Data().dirty = true;
}

// Sets flags alone: unlike a body, a built constraint is not taken out of Bullet here.
void PhysicsWorld::MarkDirty(Joint& joint) {
    if (!PhysicsAccess::Of(joint).registered) return;
    PhysicsAccess::Of(joint).dirty = true;
    Data().dirty = true;
}

void PhysicsWorld::RefilterAll() {
    WorldData& d = Data();
    CompactLists(d);
    // An owned collider marks its body again in the next loop, which does no harm because the body
    // is already out of the world.
    for (Rigidbody* b : d.bodies) MarkDirty(*b);
    for (Collider* c : d.colliders) MarkDirty(*c);
}

}  // namespace Vantle::Engine
