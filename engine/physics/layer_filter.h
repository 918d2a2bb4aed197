#pragma once
// Broadphase filtering: layers are collision filter groups (group = 1 << layer, mask = the layer's row
// of the collision matrix), and pairs that can never respond or report are dropped early.
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

class btCollisionObject;

namespace Vantle::Engine {

class Rigidbody;

class LayerFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

/// The rigid body a Bullet collision object moves with (itself, or a trigger's body), or null.
Rigidbody* OwnerBody(const btCollisionObject& object);
/// True when the collision object is a trigger's own object.
bool IsTriggerObject(const btCollisionObject& object);

}  // namespace Vantle::Engine
