/*
 * Answers ray and sphere queries and holds gravity and the layer collision matrix. Both kinds of
 * query run through Bullet callbacks that map a reported object back to its Collider, apply the
 * caller's layer mask there and gather results, which are then sorted. A query returns early on an
 * empty world and otherwise calls PhysicsWorld::Refresh before asking Bullet. The settings belong
 * to the current World, and changing one also updates the Bullet side.
 */
#include "engine/physics/physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_data.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {
namespace {

// masks[i] holds the layers that layer i collides with, one bit each. The matrix stays symmetric:
// it starts full, and IgnoreLayerCollision writes both halves.
struct Settings : WorldPartState {
    static constexpr WorldPart Part = WorldPart::PhysicsSettings;
    Vector3 gravity{0, -9.81f, 0};
    std::array<std::uint32_t, 32> masks = [] {
        std::array<std::uint32_t, 32> m{};
        m.fill(Physics::AllLayers);
        return m;
    }();
};
Settings& Current() {
    return World::Current().Get<Settings>();
}

// An object owned by a collider names it directly; a body's object is resolved through the child
// index, so the body's collider list must keep the order of the compound's children. Callers drop
// a null result.
Collider* HitCollider(const btCollisionObject& object, const btCollisionWorld::LocalShapeInfo* info) {
    auto owner = static_cast<BulletOwner>(object.getUserIndex());
    if (owner == BulletOwner::Collider) return static_cast<Collider*>(object.getUserPointer());
    if (owner != BulletOwner::Body) return nullptr;
    const auto& children = PhysicsAccess::Of(*static_cast<Rigidbody*>(object.getUserPointer())).colliders;
    // Bullet names the hit child of a compound in the triangle index.
    int child = info ? info->m_triangleIndex : -1;
    // With a single collider, a missing index can only mean child 0.
    if (child < 0 && children.size() == 1) child = 0;
    return child >= 0 && child < static_cast<int>(children.size()) ? children[child] : nullptr;
}

// Collects the hits on the mask's layers, leaving out colliders the ray starts inside of.
struct RayCollector final : btCollisionWorld::RayResultCallback {
    RayCollector(btVector3 dir, float length, std::uint32_t mask, bool all)
        : dir(dir), length(length), mask(mask), all(all) {
        // Layers are tested per collider below, where the child of a compound is known.
        m_collisionFilterGroup = m_collisionFilterMask = -1;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = HitCollider(*r.m_collisionObject, r.m_localShapeInfo);
        // Returning the unchanged fraction rejects the hit without shortening the ray, so a
        // collider behind it can still be found.
        if (!c || !(mask & (1u << c->gameObject().Layer()))) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A hit at fraction 0, or on a surface facing along the ray, means the ray began inside
        // the shape.
        if (r.m_hitFraction <= 0 || normal.dot(dir) > 0) return m_closestHitFraction;
        RaycastHit hit;
        // With a length of 20, a fraction of 0.25 is a distance of 5.
        hit.distance = r.m_hitFraction * length;
        hit.normal = FromBt(normal.normalized());
        hit.collider = c;
        // The fraction stays at its starting value here, so Bullet goes on reporting colliders
        // further along the ray.
        if (all) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        hits.assign(1, hit);
        m_collisionObject = r.m_collisionObject;
        // Bullet now passes over anything beyond this fraction, so a later hit is nearer and
        // replaces the stored one.
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
    btVector3 dir;
    float length;
    std::uint32_t mask;
    bool all;
    std::vector<RaycastHit> hits;
};

struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject* probe, std::uint32_t mask) : probe(probe), mask(mask) {
        m_collisionFilterGroup = m_collisionFilterMask = -1;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // A positive distance is a gap; exact touching, at 0, counts as overlap.
        if (cp.getDistance() > 0) return 0;
        // The probe can be on either side of the pair, so the child index is taken from the side
        // that is not the probe.
        bool sphereIsA = a->getCollisionObject() == probe;
        const btCollisionObject& other = *(sphereIsA ? b : a)->getCollisionObject();
        btCollisionWorld::LocalShapeInfo info{-1, sphereIsA ? indexB : indexA};
        Collider* c = HitCollider(other, &info);
        // A collider is added once per contact point; OverlapSphere removes the repeats.
        if (c && (mask & (1u << c->gameObject().Layer()))) found.push_back(c);
        return 0;
    }
    const btCollisionObject* probe;
    std::uint32_t mask;
    std::vector<Collider*> found;
};

std::vector<RaycastHit> Cast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t mask,
                             bool all) {
    if (PhysicsWorld::Empty() || maxDistance <= 0) return {};
    Vector3 dir = direction.Normalized();
    // A direction without length defines no ray, so it hits nothing.
    if (dir == Vector3::Zero()) return {};
    PhysicsWorld::Refresh();
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
    RayCollector collector(ToBt(dir), maxDistance, mask, all);
    PhysicsWorld::Bullet().rayTest(from, to, collector);
    for (RaycastHit& h : collector.hits) {
        h.point = origin + dir * h.distance;
        h.rigidbody = h.collider->AttachedRigidbody();
        h.transform = h.rigidbody ? &h.rigidbody->transform() : &h.collider->transform();
    }
    // Bullet reports hits in no order of distance. Equal distances keep the order in which they
    // were reported.
    std::stable_sort(collector.hits.begin(), collector.hits.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return collector.hits;
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                      RaycastHit& hit) {
    auto hits = Cast(origin, direction, maxDistance, layerMask, false);
    // On a miss the caller's hit is left untouched.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            std::uint32_t layerMask) {
    return Cast(origin, direction, maxDistance, layerMask, true);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask) {
    if (PhysicsWorld::Empty()) return {};
    PhysicsWorld::Refresh();
    // The probe is a temporary that is never added to the world. It points at this shape, so the
    // shape must outlive it. A negative radius counts as 0.
    btSphereShape sphere(std::max(radius, 0.0f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCollector collector(&probe, layerMask);
    PhysicsWorld::Bullet().contactTest(&probe, collector);
    auto& found = collector.found;
    // Serials give a repeatable order where pointer values would not, and they put repeats side by
    // side, as std::unique needs.
    std::sort(found.begin(), found.end(), [](const Collider* x, const Collider* y) {
        return PhysicsAccess::Of(*x).serial < PhysicsAccess::Of(*y).serial;
    });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

Vector3 Physics::Gravity() {
    return Current().gravity;
}

void Physics::SetGravity(Vector3 value) {
    // Stored before the early return, so the value is kept even when there is nothing to update
    // yet.
    Current().gravity = value;
    if (PhysicsWorld::Empty()) return;
    PhysicsWorld::Bullet().setGravity(ToBt(value));
    // A Bullet body holds its own gravity, so each built body that uses gravity is given the new
    // value directly.
    for (Rigidbody* b : PhysicsWorld::Bodies())
        if (PhysicsAccess::Of(*b).body && b->UseGravity())
            PhysicsAccess::Of(*b).body->setGravity(ToBt(value));
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    // Layer numbers wrap at 32, so 33 means 1. One row is enough because the matrix is symmetric.
    return !(Current().masks[a & 31] & (1u << (b & 31)));
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    auto& m = Current().masks;
    a &= 31;
    b &= 31;
    // Ignoring layers 3 and 5 clears bit 5 in row 3 and bit 3 in row 5.
    if (ignore) {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    } else {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    }
    // Pairs that Bullet already tracks were let through or dropped under the old masks, so they
    // have to be filtered again.
    PhysicsWorld::RefilterAll();
}

std::uint32_t Physics::CollisionMask(int layer) {
    return Current().masks[layer & 31];
}

}  // namespace Vantle::Engine
