#pragma once
// The engine's side of the object tree: lifecycle reconciliation (Awake, OnEnable, OnDisable),
// deferred destruction, template copies, and the per-phase lists of live components.
#include <cstdint>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace Vantle::Engine {

class SceneGraph {
public:
    /// Brings every component of `root`'s subtree to the state its object and flags call for:
    /// `Awake` once when first live and active, `OnEnable`/`OnDisable` on every change.
    static void Reconcile(GameObject& root);

    /// Queues an object or component for destruction at the end of the frame.
    static void QueueDestroy(GameObject& object);
    static void QueueDestroy(Component& component);
    /// Runs the queued destructions (end of frame, and after each traversal for immediate ones).
    static void ProcessDestroyed();
    /// Destroys at once (tools and tests); inside a traversal it waits until the end of the frame.
    static void DestroyNow(GameObject& object);

    /// The live components (active and enabled), in tree order: scenes in load order, roots in
    /// order, depth first, each object's components in order. Rebuilt only after a change.
    static const std::vector<Component*>& LiveComponents();
    /// The live components that a pass of the game loop calls, in the same order: for `Start` those
    /// not started yet, for a per-frame hook those whose hook is not the base one that does nothing.
    static const std::vector<Component*>& LiveComponents(ComponentPass pass);
    /// The list of `pass` is stale: components started, or one turned out to do nothing in it.
    static void PassChanged(ComponentPass pass);
    /// Marks the cached list stale.
    static void Changed();
    /// Counts changes of the tree, its live flags and the objects' layers: equal values mean nothing
    /// moved in between.
    static std::uint64_t Version();

    /// Guards a traversal: destructions asked for during it wait until it ends.
    struct TraversalGuard {
        TraversalGuard();
        ~TraversalGuard();
    };

    /// Copies a template tree; the copy is attached under `parent` (or at the root of the active
    /// scene) with the template's local pose, then awakened if active.
    static GameObject* Copy(const GameObject& source, Transform* parent);

    /// Moves `object` (with its subtree) into `scene`'s roots or under `parent`.
    static void Attach(std::unique_ptr<GameObject> object, Scene* scene, GameObject* parent, int index = -1);
    /// Takes `object` out of its parent or scene and hands over ownership.
    static std::unique_ptr<GameObject> Detach(GameObject& object);

    /// Destroys the whole tree of `object` now, running OnDisable and OnDestroy.
    static void DestroyTree(std::unique_ptr<GameObject> object);
    /// Destroys every root of `scene` now, last root first (scene loads and the end of a world).
    static void DestroyRoots(Scene& scene);

private:
    friend class SceneManager;
    static void SetScene(GameObject& object, Scene* scene);
    static void DestroyComponentNow(Component& component);
    static void RunDestroyHooks(GameObject& object);
    static void Collect(const GameObject& object, std::vector<Component*>& out);
};

/// Copies of templates. The copy of an inactive template is created inactive.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
/// Copies the template's object and returns the copy's component of the same place.
template <typename T>
T* Instantiate(const T& original, Transform* parent = nullptr);
template <typename T>
T* Instantiate(const T& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

/// Destroys an object (with its children) or a component at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
/// Destroys now; meant for tools and tests.
void DestroyImmediate(GameObject* object);

namespace Detail {
/// The index of `component` among its object's components.
int ComponentIndex(const Component& component);
}  // namespace Detail

template <typename T>
T* Instantiate(const T& original, Transform* parent) {
    const Component& c = original;
    GameObject* copy = Instantiate(c.gameObject(), parent);
    return dynamic_cast<T*>(copy->Components()[Detail::ComponentIndex(c)].get());
}
template <typename T>
T* Instantiate(const T& original, Vector3 position, Quaternion rotation, Transform* parent) {
    const Component& c = original;
    GameObject* copy = Instantiate(c.gameObject(), position, rotation, parent);
    return dynamic_cast<T*>(copy->Components()[Detail::ComponentIndex(c)].get());
}

}  // namespace Vantle::Engine
