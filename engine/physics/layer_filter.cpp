#include "engine/physics/layer_filter.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_state.h"

namespace Vantle::Engine {

Rigidbody* OwnerBody(const btCollisionObject& object) {
    switch (static_cast<BulletOwner>(object.getUserIndex())) {
        case BulletOwner::Body:
            return static_cast<Rigidbody*>(object.getUserPointer());
        case BulletOwner::Collider:
            return PhysicsAccess::Of(*static_cast<Collider*>(object.getUserPointer())).owner;
        default:
            return nullptr;
    }
}

bool IsTriggerObject(const btCollisionObject& object) {
    return (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) ||
        !(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask))
        return false;
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    bool triggerA = IsTriggerObject(*a), triggerB = IsTriggerObject(*b);
    // Two triggers report nothing to each other.
    if (triggerA && triggerB) return false;
    Rigidbody* ownerA = OwnerBody(*a);
    Rigidbody* ownerB = OwnerBody(*b);
    // Two things that cannot be pushed never respond; they report a trigger entry only when one of
    // them has a (kinematic) rigid body.
    if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) {
        if (!triggerA && !triggerB) return false;
        if (!ownerA && !ownerB) return false;
    }
    // A trigger riding on a body never reports that body.
    return !ownerA || ownerA != ownerB;
}

}  // namespace Vantle::Engine
