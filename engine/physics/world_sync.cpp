// Poses between transforms and Bullet. Before the step, a transform that moved since the last sync
// teleports its body and a kinematic body takes its target; after it, simulated bodies write back.
// A transform whose pose version is the one last synced was moved by nobody and is not read at all.
#include <cmath>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_data.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {
namespace {

// Writing a pose into a child transform and reading it back is not exact in floats, so a transform
// counts as moved only beyond that round-off.
bool Moved(Vector3 p, Quaternion q, Vector3 syncedP, Quaternion syncedQ) {
    float tolerance = 1e-5f * (1 + std::fabs(p.x) + std::fabs(p.y) + std::fabs(p.z));
    if (std::fabs(p.x - syncedP.x) > tolerance || std::fabs(p.y - syncedP.y) > tolerance ||
        std::fabs(p.z - syncedP.z) > tolerance)
        return true;
    // q and -q are the same rotation.
    float dot = q.x * syncedQ.x + q.y * syncedQ.y + q.z * syncedQ.z + q.w * syncedQ.w;
    return std::fabs(dot) < 1 - 1e-6f;
}

btTransform ComPose(Vector3 p, Quaternion q, const btVector3& com) {
    btTransform t = ToBt(p, q);
    t.setOrigin(t * com);
    return t;
}

void PushBody(Rigidbody& body) {
    BodyState& s = PhysicsAccess::Of(body);
    btRigidBody& rb = *s.body;
    s.velocityBefore = FromBt(rb.getLinearVelocity());
    const Transform& t = body.transform();
    bool move = s.hasMovePosition || s.hasMoveRotation;
    const std::uint64_t version = t.PoseVersion();
    if (!move && version == s.syncedVersion) return;
    s.syncedVersion = version;
    Vector3 p = t.Position();
    Quaternion q = t.Rotation();
    bool moved = Moved(p, q, s.syncedPosition, s.syncedRotation);
    if (body.IsKinematic()) {
        if (move) {
            if (s.hasMovePosition) p = s.movePosition;
            if (s.hasMoveRotation) q = s.moveRotation;
        }
        if (moved || move) {
            // A kinematic move sweeps (Bullet derives the body's velocity from the pose change); a
            // moved transform teleports.
            btTransform target = ComPose(p, q, s.centerOfMass);
            rb.setWorldTransform(target);
            if (!move) rb.setInterpolationWorldTransform(target);
            s.syncedPosition = p;
            s.syncedRotation = q;
        }
    } else if (moved || move) {
        if (s.hasMovePosition) p = s.movePosition;
        if (s.hasMoveRotation) q = s.moveRotation;
        btTransform target = ComPose(p, q, s.centerOfMass);
        rb.setWorldTransform(target);
        rb.setInterpolationWorldTransform(target);
        rb.activate();
        s.syncedPosition = p;
        s.syncedRotation = q;
    }
}

void PushStatic(Collider& c) {
    ColliderState& cs = PhysicsAccess::Of(c);
    const Transform& t = c.transform();
    const std::uint64_t version = t.PoseVersion();
    if (version == cs.syncedVersion) return;
    cs.syncedVersion = version;
    Vector3 p = t.Position();
    Quaternion q = t.Rotation();
    if (!Moved(p, q, cs.syncedPosition, cs.syncedRotation)) return;
    btTransform pose = ToBt(t.TransformPoint(c.Center()), q);
    cs.object->setWorldTransform(pose);
    cs.object->setInterpolationWorldTransform(pose);
    Data().world->updateSingleAabb(cs.object.get());
    cs.syncedPosition = p;
    cs.syncedRotation = q;
}

// Calls `fn` on the colliders with a collision object of their own that follow a body (`onBody`) or
// stand still: from the lists of the last refresh, or, when the world changed since, from all.
template <typename F>
void ForOwnObjects(bool onBody, F&& fn) {
    WorldData& d = Data();
    if (!d.dirty) {
        for (Collider* c : onBody ? d.bodyTriggers : d.statics) fn(*c);
        return;
    }
    for (Collider* c : d.colliders) {
        if (!c) continue;  // removed during the step
        const ColliderState& cs = PhysicsAccess::Of(*c);
        if (cs.objectInWorld && (cs.owner != nullptr) == onBody) fn(*c);
    }
}

}  // namespace

void ListOwnObjects(WorldData& d) {
    d.statics.clear();
    d.bodyTriggers.clear();
    for (Collider* c : d.colliders) {
        const ColliderState& cs = PhysicsAccess::Of(*c);
        if (cs.objectInWorld) (cs.owner ? d.bodyTriggers : d.statics).push_back(c);
    }
}

void CheckHierarchy() {
    WorldData& d = Data();
    // Parents and layers change only with the scene graph's version.
    const std::uint64_t version = SceneGraph::Version();
    if (version == d.checkedSceneVersion) return;
    d.checkedSceneVersion = version;
    for (Rigidbody* body : d.bodies) {
        const BodyState& s = PhysicsAccess::Of(*body);
        const GameObject& o = body->gameObject();
        if (o.Parent() != s.parent || o.Layer() != s.layer) PhysicsWorld::MarkDirty(*body);
    }
    for (Collider* c : d.colliders) {
        const ColliderState& cs = PhysicsAccess::Of(*c);
        const GameObject& o = c->gameObject();
        if (o.Parent() != cs.parent || o.Layer() != cs.layer) PhysicsWorld::MarkDirty(*c);
    }
}

void PushPoses() {
    for (Rigidbody* body : Data().bodies) PushBody(*body);
    ForOwnObjects(false, PushStatic);
}

void PullPoses() {
    for (Rigidbody* body : Data().bodies) {
        BodyState& s = PhysicsAccess::Of(*body);
        const btRigidBody& rb = *s.body;
        bool move = s.hasMovePosition || s.hasMoveRotation;
        s.hasMovePosition = s.hasMoveRotation = false;
        if (body->IsKinematic() ? !move : !rb.isActive()) continue;
        const btTransform& com = rb.getWorldTransform();
        Quaternion q = FromBt(com.getRotation());
        Vector3 p = FromBt(com.getOrigin() - com.getBasis() * s.centerOfMass);
        Transform& t = body->transform();
        t.SetPositionAndRotation(p, q);
        // What the transform reads back differs from Bullet's pose only by round-off.
        s.syncedPosition = p;
        s.syncedRotation = q;
        s.syncedVersion = t.PoseVersion();
    }
}

void PlaceBodyTriggers() {
    ForOwnObjects(true, [](Collider& c) {
        ColliderState& cs = PhysicsAccess::Of(c);
        cs.object->setWorldTransform(PhysicsAccess::Of(*cs.owner).body->getWorldTransform() * cs.localToBody);
    });
}

}  // namespace Vantle::Engine
