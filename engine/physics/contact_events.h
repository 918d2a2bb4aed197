#pragma once
// New contacts and trigger entries, found after each step and handed to components afterwards (as
// Box2D's contact events): a pair of colliders reports once when it starts touching, and again only
// after it has been apart for a step.
#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/ref.h"

class btDispatcher;
class btPersistentManifold;
class btManifoldPoint;

namespace Vantle::Engine {

class Collider;

class ContactEvents {
public:
    /// Reads Bullet's contact manifolds after a step and queues the pairs that are new.
    void Collect(btDispatcher& dispatcher);
    /// Calls the hooks of the queued pairs, in the order of the pairs' collider serials.
    void Dispatch();
    /// Forgets every pair and every queued event.
    void Clear();

    /// Contact points farther apart than this do not count as touching.
    static constexpr float ContactOffset = 0.01f;

private:
    struct Pending {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        Vector3 point{};
        Vector3 normalOnB{};  // points from b towards a
        Vector3 velocityA{};
        Vector3 velocityB{};
    };
    struct Candidate {
        std::uint64_t key;
        std::uint32_t order;  // as found, among the points of the same pair
        bool swapped;         // the manifold's second body holds the older collider
        const btPersistentManifold* manifold;
        const btManifoldPoint* point;
    };
    std::vector<std::uint64_t> previous;
    std::vector<std::uint64_t> current;
    std::vector<Candidate> candidates;
    std::vector<Pending> pending;
};

}  // namespace Vantle::Engine
