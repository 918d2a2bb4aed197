// Structural changes: which body each collider belongs to, the compound shapes, the static and trigger
// objects, the joints' constraints and the order in which poses are written back.
#include <algorithm>
#include <climits>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_data.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {

namespace {

// Counts every ancestor object, with or without a body, so a root gives 0 and a descendant is
// always deeper than its ancestors. Refresh sorts the bodies by this.
int Depth(const GameObject& o) {
    int depth = 0;
    for (const GameObject* p = o.Parent(); p; p = p->Parent()) ++depth;
    return depth;
}

// The nearest registered rigid body on the collider's object or above it.
Rigidbody* FindOwner(const Collider& c) {
    // The search starts at the collider's own object and climbs; an unregistered body is passed
    // over, not taken as the end.
    for (const GameObject* o = &c.gameObject(); o; o = o->Parent())
        if (auto* body = o->GetComponent<Rigidbody>(); body && PhysicsAccess::Of(*body).registered)
            return body;
    return nullptr;
}

// A shape's volume, from its box: only the ratio between a body's colliders matters (centre of mass).
btScalar RoughVolume(const btCollisionShape& shape) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 size = hi - lo;
    // The floor keeps a flat shape from weighing nothing, so one collider is enough to make the
    // total volume positive.
    return std::max(size.x() * size.y() * size.z(), btScalar(1e-6));
}

// The pose holds no scale, because AssignOwners hands the lossy scale to CreateShape.
btTransform ColliderWorldPose(const Collider& c) {
    const Transform& t = c.transform();
    return ToBt(t.TransformPoint(c.Center()), t.Rotation());
}

// Has to run before the bodies are rebuilt: it settles the owners, creates the shapes the
// compounds use, and marks each body whose set of colliders or shapes changed.
void AssignOwners(WorldData& d) {
    for (Collider* c : d.colliders) {
        ColliderState& cs = PhysicsAccess::Of(*c);
        cs.parent = c->gameObject().Parent();
        cs.layer = c->gameObject().Layer();
        Rigidbody* owner = FindOwner(*c);
        if (owner != cs.owner) {
            if (cs.owner) PhysicsWorld::MarkDirty(*cs.owner);
            if (owner) PhysicsWorld::MarkDirty(*owner);
            // The object's flags and pose depend on the owner. Taking it out here makes
            // SyncOwnObject set it up again, as that skips objects still in the world.
            if (cs.objectInWorld) d.world->removeCollisionObject(cs.object.get());
            cs.objectInWorld = false;
            cs.owner = owner;
        }
        if (cs.shapeDirty) {
            cs.shape = c->CreateShape(c->transform().LossyScale());
            // Contact collection reads the serial from the shape (when it fits the index).
            cs.shape->setUserIndex(cs.serial <= INT_MAX ? static_cast<int>(cs.serial) : -1);
            cs.shapeDirty = false;
            // The compound holds its child shapes by raw pointer, so it must be built again around
            // the new shape.
            if (owner) PhysicsWorld::MarkDirty(*owner);
        }
    }
}

// Bullet takes a body's origin as its centre of mass, so the child shapes are placed around that
// centre and not around the object's origin. The offset is kept in centerOfMass, which the pose
// sync uses to convert between the two.
void BuildCompound(WorldData& d, Rigidbody& body) {
    BodyState& s = PhysicsAccess::Of(body);
    const Transform& t = body.transform();
    Vector3 position = t.Position();
    Quaternion rotation = t.Rotation();
    btTransform objectPose = ToBt(position, rotation);
    btTransform toObject = objectPose.inverse();

    s.colliders.clear();
    for (Collider* c : d.colliders)
        if (PhysicsAccess::Of(*c).owner == &body && !c->IsTrigger()) s.colliders.push_back(c);

    // Centre of mass: the colliders' centres weighted by their volume (uniform density).
    btVector3 com(0, 0, 0);
    // For example, volumes 1 and 3 with centres at x = 0 and x = 4 in the object's space give (0 *
    // 1 + 4 * 3) / 4 = 3. Without colliders the centre stays at the object's origin.
    btScalar volume = 0;
    for (Collider* c : s.colliders) {
        btScalar v = RoughVolume(*PhysicsAccess::Of(*c).shape);
        com += (toObject * ColliderWorldPose(*c).getOrigin()) * v;
        volume += v;
    }
    if (volume > 0) com /= volume;
    s.centerOfMass = com;

    s.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(s.colliders.size()));
    // With the centre of mass at 3, the colliders from x = 0 and x = 4 end up at -3 and 1 in the
    // compound.
    btTransform toCom = (objectPose * btTransform(btQuaternion::getIdentity(), com)).inverse();
    for (Collider* c : s.colliders) {
        btTransform local = toCom * ColliderWorldPose(*c);
        PhysicsAccess::Of(*c).localToBody = local;
        s.compound->addChildShape(local, PhysicsAccess::Of(*c).shape.get());
    }
    if (s.colliders.empty()) {
        // An empty compound has no extent to derive inertia from, so each axis gets a tenth of the
        // mass: mass 2 gives 0.2.
        s.localInertia = btVector3(0.1f, 0.1f, 0.1f) * body.Mass();
    } else {
        s.compound->calculateLocalInertia(std::max(body.Mass(), 1e-4f), s.localInertia);
    }

    // The Bullet body is made once and kept through later rebuilds, so its address alone does not
    // show a joint that the body was rebuilt.
    if (!s.body) {
        btRigidBody::btRigidBodyConstructionInfo info(body.Mass(), nullptr, s.compound.get(), s.localInertia);
        s.body = std::make_unique<btRigidBody>(info);
        s.body->setUserIndex(static_cast<int>(BulletOwner::Body));
        s.body->setUserPointer(&body);
    }
    s.body->setCollisionShape(s.compound.get());
    btTransform comPose = objectPose * btTransform(btQuaternion::getIdentity(), com);
    s.body->setWorldTransform(comPose);
    // Setting both poses keeps Bullet from reading the change of centre as motion.
    s.body->setInterpolationWorldTransform(comPose);
    s.syncedPosition = position;
    s.syncedRotation = rotation;
    // Recording the pose and its version keeps the next PushBody from taking this placement for a
    // moved transform.
    s.syncedVersion = t.PoseVersion();
}

void RebuildBody(WorldData& d, Rigidbody& body) {
    BodyState& s = PhysicsAccess::Of(body);
    // The body leaves the world while its shape, settings and layer change; adding it again
    // applies the new group and mask.
    if (s.inWorld) d.world->removeRigidBody(s.body.get());
    s.inWorld = false;
    BuildCompound(d, body);
    s.parent = body.gameObject().Parent();
    s.depth = Depth(body.gameObject());
    s.layer = body.gameObject().Layer();
    ApplyBodySettings(body);
    // The layer is a bit position, so layer 3 becomes group 8.
    d.world->addRigidBody(s.body.get(), static_cast<int>(1u << s.layer),
                          static_cast<int>(Physics::CollisionMask(s.layer)));
    s.inWorld = true;
    s.dirty = false;
    // RebuildJoint compares this count and builds its constraint anew, since the frames are
    // relative to a centre of mass that may have shifted.
    ++s.generation;
}

// Static colliders and triggers get a collision object of their own; colliders of a compound do not.
void SyncOwnObject(WorldData& d, Collider& c) {
    ColliderState& cs = PhysicsAccess::Of(c);
    // A trigger always needs its own object, even on a body, because BuildCompound leaves triggers
    // out. A solid collider needs one only without an owner.
    bool wanted = c.IsTrigger() || !cs.owner;
    if (!wanted) {
        // The world keeps a raw pointer, so the object must be removed from it before it is
        // destroyed.
        if (cs.objectInWorld) d.world->removeCollisionObject(cs.object.get());
        cs.objectInWorld = false;
        cs.object.reset();
        return;
    }
    if (cs.objectInWorld) return;
    if (!cs.object) cs.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *cs.object;
    o.setCollisionShape(cs.shape.get());
    o.setUserIndex(static_cast<int>(BulletOwner::Collider));
    o.setUserPointer(&c);
    int flags = c.IsTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    // A trigger on a body moves every step; a plain static collider may rest in the static set.
    flags |= cs.owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    o.setCollisionFlags(flags);
    o.setActivationState(cs.owner ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    if (cs.owner) {
        // Relies on the owner's body having its final pose, which is why Refresh rebuilds bodies
        // first. PlaceBodyTriggers later applies this offset to the moving body.
        btTransform toCom = PhysicsAccess::Of(*cs.owner).body->getWorldTransform().inverse();
        cs.localToBody = toCom * ColliderWorldPose(c);
        o.setWorldTransform(PhysicsAccess::Of(*cs.owner).body->getWorldTransform() * cs.localToBody);
    } else {
        o.setWorldTransform(ColliderWorldPose(c));
    }
    o.setInterpolationWorldTransform(o.getWorldTransform());
    cs.syncedPosition = c.transform().Position();
    cs.syncedRotation = c.transform().Rotation();
    cs.syncedVersion = c.transform().PoseVersion();
    d.world->addCollisionObject(&o, static_cast<int>(1u << cs.layer),
                                static_cast<int>(Physics::CollisionMask(cs.layer)));
    cs.objectInWorld = true;
}

// The joint's frame in world space: x along the axis, y along the secondary axis, at the anchor.
btTransform JointFrame(const Joint& j, const Transform& t, Vector3 anchorWorld) {
    btVector3 x = ToBt(t.TransformDirection(j.Axis())).normalized();
    btVector3 y = ToBt(t.TransformDirection(j.SecondaryAxis()));
    // Removes the part of y that lies along x: x = (1, 0, 0) and y = (1, 1, 0) leave (0, 1, 0). If
    // the axes are parallel almost nothing is left, and btPlaneSpace1 supplies a perpendicular
    // instead.
    y = (y - x * x.dot(y));
    if (y.length2() < 1e-8f) {
        btVector3 unused;
        btPlaneSpace1(x, y, unused);
    }
    y.normalize();
    btVector3 z = x.cross(y);
    // The constructor takes its values row by row, so this order puts x, y and z in the columns.
    btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
    return btTransform(basis, ToBt(anchorWorld));
}

void RebuildJoint(WorldData& d, Joint& j) {
    JointState& js = PhysicsAccess::Of(j);
    auto* own = j.GetComponent<Rigidbody>();
    Rigidbody* other = j.ConnectedBody();
    BodyState* a = own && PhysicsAccess::Of(*own).registered && PhysicsAccess::Of(*own).body
                       ? &PhysicsAccess::Of(*own)
                       : nullptr;
    BodyState* b = other && PhysicsAccess::Of(*other).registered && PhysicsAccess::Of(*other).body
                       ? &PhysicsAccess::Of(*other)
                       : nullptr;
    // No constraint can exist without a usable own body, with a connected body that is not ready,
    // or between a body and itself. No connected body at all is valid and ties the joint to the
    // world.
    if (!a || (other && !b) || own == other) {
        if (js.constraint) {
            UnlinkJoint(j);
            d.world->removeConstraint(js.constraint.get());
        }
        js.constraint.reset();
        js.bodyA = js.bodyB = nullptr;
        return;
    }
    btRigidBody* rbB = b ? b->body.get() : nullptr;
    // The constraint is kept only if the joint is clean and both bodies are the same and not
    // rebuilt since. Generation -1 stands for having no second body.
    if (js.constraint && !js.dirty && js.bodyA == a->body.get() && js.bodyB == rbB &&
        js.generationA == a->generation && js.generationB == (b ? b->generation : -1))
        return;
    if (js.constraint) {
        UnlinkJoint(j);
        d.world->removeConstraint(js.constraint.get());
    }

    const Transform& t = j.transform();
    Vector3 pivot = t.TransformPoint(j.Anchor());
    btTransform frame = JointFrame(j, t, pivot);
    btTransform frameA = a->body->getWorldTransform().inverse() * frame;
    // Without a connected body the second frame stays in world space.
    btTransform frameB = frame;
    if (b) {
        // The connected side keeps the place it had when the joint was first built.
        const Transform& ot = other->transform();
        // Stored once in the connected object's space, so a rebuild after the bodies have drifted
        // apart does not adopt the drift as the new rest position.
        if (!js.connectedAnchorSet) {
            js.connectedAnchor = ot.InverseTransformPoint(pivot);
            js.connectedFrame = ot.Rotation().Inverse() * FromBt(frame.getRotation());
            js.connectedAnchorSet = true;
        }
        btTransform worldB = ToBt(ot.TransformPoint(js.connectedAnchor), ot.Rotation() * js.connectedFrame);
        frameB = rbB->getWorldTransform().inverse() * worldB;
    }
    js.constraint = j.CreateConstraint(*a->body, rbB, frameA, frameB);
    // Bullet's flag disables collisions between the linked bodies, hence the negation.
    d.world->addConstraint(js.constraint.get(), !j.EnableCollision());
    js.bodyA = a->body.get();
    js.bodyB = rbB;
    LinkJoint(j);
    js.generationA = a->generation;
    js.generationB = b ? b->generation : -1;
    js.dirty = false;
}

}  // namespace

// The order matters: the lists lose their nulls before the loops dereference entries, owners and
// shapes come before compounds, bodies before the triggers placed on them, and joints last because
// they read the bodies' poses and generations.
void PhysicsWorld::Refresh() {
    WorldData& d = Data();
    if (!d.dirty) return;
    d.dirty = false;
    Bullet();
    CompactLists(d);
    AssignOwners(d);
    for (Rigidbody* body : d.bodies)
        if (PhysicsAccess::Of(*body).dirty) RebuildBody(d, *body);
    for (Collider* c : d.colliders) SyncOwnObject(d, *c);
    for (Joint* j : d.joints) RebuildJoint(d, *j);
    // Parents before children, so that a child's written pose is relative to its parent's new one.
    std::stable_sort(d.bodies.begin(), d.bodies.end(), [](const Rigidbody* x, const Rigidbody* y) {
        return PhysicsAccess::Of(*x).depth < PhysicsAccess::Of(*y).depth;
    });
    // Indices are valid only after the sort, which moves bodies around.
    for (std::size_t i = 0; i < d.bodies.size(); ++i) PhysicsAccess::Of(*d.bodies[i]).index = i;
    ListOwnObjects(d);
}

}  // namespace Vantle::Engine
