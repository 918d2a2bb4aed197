#pragma once
#include <stack>
#include <unordered_map>

#include "base/reset_registry.h"
#include "engine/math/quaternion.h"
#include "engine/scene/transform.h"
#include "framework/core/pooling/poolable.h"

namespace Tolvar::Scripts::Systems::PoolingSystem {

/// The idle copies of one template, kept inactive under a holder object named like the template.
struct Pool {
    std::stack<Vantle::Engine::Ref<Vantle::Engine::Component>> Objects;
    Vantle::Engine::Ref<Vantle::Engine::Transform> PoolParent;
};

/// Pools of reusable copies of template components, under a persistent "Pools" object. Copies are
/// handed out inactive (the caller activates them) and taken back instead of being destroyed.
/// Every pooled component must implement `IPoolable`.
class PoolingManager {
public:
    using Component = Vantle::Engine::Component;
    using Transform = Vantle::Engine::Transform;
    using Vector3 = Vantle::Engine::Vector3;
    using Quaternion = Vantle::Engine::Quaternion;

    /// Launch method: creates "Pools" and the pools listed in "Pooling System/Settings".
    static void Initialize();

    /// An idle copy (the most recently returned) or a new one in the template's pool holder.
    template <typename T>
    static T* GetObject(T& original) {
        return Cast<T>(Get(original));
    }
    template <typename T>
    static T* GetObject(T& original, Vector3 position, Quaternion rotation) {
        return Cast<T>(Get(original, &position, &rotation));
    }
    /// An idle copy moved under `parent`, or a new copy made there (no pool is created then).
    template <typename T>
    static T* GetObject(T& original, Transform& parent) {
        return Cast<T>(GetUnder(original, parent));
    }
    template <typename T>
    static T* GetObject(T& original, Transform& parent, Vector3 position, Quaternion rotation) {
        return Cast<T>(GetUnder(original, parent, &position, &rotation));
    }
    /// Deactivates `clone` and puts it back into the pool of its source template.
    static void ReturnObject(Component& clone);
    /// Makes `amount` idle copies of `original` (creating its pool if needed).
    static void AddPool(Component& original, int amount);
    /// Idle copies of `original`; 0 without a pool.
    static int GetPoolSize(const Component& original);
    /// Destroys all idle copies, or `amount` of them (more than there are is a caller error).
    static void DestroyPool(const Component& original);
    static void DestroyPool(const Component& original, int amount);
    /// Destroys the idle copies and the holder, and forgets the pool.
    static void RemovePool(const Component& original);

    static Transform* PoolsParent() { return poolsParent.Get(); }
    static void Reset();

private:
    static Component* Get(Component& original, const Vector3* position = nullptr,
                          const Quaternion* rotation = nullptr);
    static Component* GetUnder(Component& original, Transform& parent, const Vector3* position = nullptr,
                               const Quaternion* rotation = nullptr);
    static Component* MakeCopy(Component& original, Transform& parent);
    static Pool& PoolOf(Component& original);
    static Component* PopIdle(const Component& original);
    static IPoolable& Poolable(Component& c);
    template <typename T>
    static T* Cast(Component* c) {
        return dynamic_cast<T*>(c);
    }
    static std::uint64_t Key(const Component& c) {
        return (static_cast<std::uint64_t>(c.Id().index) << 32) | c.Id().generation;
    }

    static inline std::unordered_map<std::uint64_t, Pool> pools;
    static inline Vantle::Engine::Ref<Transform> poolsParent;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("PoolingManager", &PoolingManager::Reset);
};

}  // namespace Tolvar::Scripts::Systems::PoolingSystem
