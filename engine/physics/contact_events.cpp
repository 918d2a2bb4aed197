#include "engine/physics/contact_events.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {
namespace {

Collider* ColliderOf(const btCollisionObject& object, int childIndex) {
    switch (static_cast<BulletOwner>(object.getUserIndex())) {
        case BulletOwner::Body: {
            const auto& children =
                PhysicsAccess::Of(*static_cast<Rigidbody*>(object.getUserPointer())).colliders;
            return childIndex >= 0 && childIndex < static_cast<int>(children.size()) ? children[childIndex]
                                                                                     : nullptr;
        }
        case BulletOwner::Collider:
            return static_cast<Collider*>(object.getUserPointer());
        default:
            return nullptr;
    }
}

// The registration serial of the collider a contact point touches (0: none), read from the
// collider's shape, where the refresh left it, so that a pair seen before costs no visit to the
// components.
std::uint64_t SerialOf(const btCollisionObject& object, int childIndex) {
    const btCollisionShape* shape = object.getCollisionShape();
    switch (static_cast<BulletOwner>(object.getUserIndex())) {
        case BulletOwner::Body: {
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return 0;
            shape = compound->getChildShape(childIndex);
            break;
        }
        case BulletOwner::Collider:
            break;
        default:
            return 0;
    }
    if (shape->getUserIndex() > 0) return static_cast<std::uint64_t>(shape->getUserIndex());
    // A serial too large for the shape's index: ask the collider.
    const Collider* c = ColliderOf(object, childIndex);
    return c ? PhysicsAccess::Of(*c).serial : 0;
}

Vector3 VelocityOf(const Collider& c) {
    Rigidbody* body = PhysicsAccess::Of(c).owner;
    return body ? PhysicsAccess::Of(*body).velocityBefore : Vector3{};
}

// Calls `fn` on the enabled components of the collider's object and, when it is another object, of
// its rigid body's object.
template <typename F>
void ForRecipients(Collider& c, F&& fn) {
    GameObject* objects[2] = {&c.gameObject(), nullptr};
    if (Rigidbody* body = c.AttachedRigidbody(); body && &body->gameObject() != objects[0])
        objects[1] = &body->gameObject();
    std::vector<Component*> list;
    for (GameObject* o : objects) {
        if (!o) continue;
        list.clear();
        for (const auto& comp : o->Components()) list.push_back(comp.get());
        for (Component* comp : list)
            if (comp->IsActiveAndEnabled() && !comp->IsDestroying()) fn(*comp);
    }
}

Collision Describe(Collider& other, Vector3 selfVelocity, Vector3 otherVelocity, Vector3 point,
                   Vector3 normal) {
    Collision col;
    col.collider = &other;
    col.rigidbody = other.AttachedRigidbody();
    col.transform = &other.transform();
    col.gameObject = &other.gameObject();
    col.relativeVelocity = selfVelocity - otherVelocity;
    col.point = point;
    col.normal = normal;
    return col;
}

}  // namespace

void ContactEvents::Collect(btDispatcher& dispatcher) {
    candidates.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        // The points of one manifold mostly join the same two children; only the first point of a
        // pair can be the one reported, so the others are not looked at again.
        int taken0 = -2, taken1 = -2;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (pt.getDistance() > ContactOffset) continue;
            if (pt.m_index0 == taken0 && pt.m_index1 == taken1) continue;
            std::uint64_t sa = SerialOf(*m->getBody0(), pt.m_index0);
            std::uint64_t sb = SerialOf(*m->getBody1(), pt.m_index1);
            if (!sa || !sb || sa == sb) continue;
            taken0 = pt.m_index0;
            taken1 = pt.m_index1;
            // The older collider of the pair goes first, whatever order Bullet keeps them in.
            const bool swapped = sa > sb;
            if (swapped) std::swap(sa, sb);
            const auto order = static_cast<std::uint32_t>(candidates.size());
            candidates.push_back({sa << 32 | sb, order, swapped, m, &pt});
        }
    }
    // Sorting by the serials makes the dispatch order independent of Bullet's manifold order; among
    // the points of one pair the first found is reported.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
    current.clear();
    auto seen = previous.begin();
    for (const Candidate& c : candidates) {
        if (!current.empty() && current.back() == c.key) continue;
        current.push_back(c.key);
        // Both lists are sorted: walk the previous one along.
        seen = std::lower_bound(seen, previous.end(), c.key);
        if (seen != previous.end() && *seen == c.key) continue;
        const btManifoldPoint& pt = *c.point;
        Collider* a = ColliderOf(*c.manifold->getBody0(), pt.m_index0);
        Collider* b = ColliderOf(*c.manifold->getBody1(), pt.m_index1);
        if (!a || !b) continue;  // the shapes and the body's list of colliders always agree
        Vector3 normalOnB = FromBt(pt.m_normalWorldOnB);
        if (c.swapped) {
            std::swap(a, b);
            normalOnB = -normalOnB;
        }
        bool trigger = a->IsTrigger() || b->IsTrigger();
        pending.push_back(
            {a, b, trigger, FromBt(pt.getPositionWorldOnB()), normalOnB, VelocityOf(*a), VelocityOf(*b)});
    }
    previous.swap(current);
}

void ContactEvents::Dispatch() {
    if (pending.empty()) return;
    std::vector<Pending> events;
    events.swap(pending);
    SceneGraph::TraversalGuard guard;
    for (const Pending& e : events) {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (!a || !b) continue;  // destroyed by an earlier callback
        if (e.trigger) {
            ForRecipients(*a, [&](Component& c) { Lifecycle::OnTriggerEnter(c, *b); });
            ForRecipients(*b, [&](Component& c) { Lifecycle::OnTriggerEnter(c, *a); });
            continue;
        }
        Collision seenByA = Describe(*b, e.velocityA, e.velocityB, e.point, e.normalOnB);
        Collision seenByB = Describe(*a, e.velocityB, e.velocityA, e.point, -e.normalOnB);
        ForRecipients(*a, [&](Component& c) { Lifecycle::OnCollisionEnter(c, seenByA); });
        ForRecipients(*b, [&](Component& c) { Lifecycle::OnCollisionEnter(c, seenByB); });
    }
}

void ContactEvents::Clear() {
    previous.clear();
    current.clear();
    candidates.clear();
    pending.clear();
}

}  // namespace Vantle::Engine
