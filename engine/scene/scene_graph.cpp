/*
 * Keeps the object tree and the life of its components in step. Copy, Attach and Detach change the
 * shape of the tree; Reconcile then compares each component's flags with the hooks it has already
 * had and runs those that are due. Destroy only marks its target and queues an id, and
 * ProcessDestroyed later runs the hooks and frees the memory. Changes of the tree or of enabled
 * states raise one version number, against which the cached lists of live components are checked
 * before reuse.
 */
#include "engine/scene/scene_graph.h"

#include <algorithm>
#include <stdexcept>

#include "base/assert.h"
#include "base/log.h"
#include "engine/core/world.h"
#include "engine/scene/instantiate_ids.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {
namespace {

// Destructions queued for the end of the frame, and the cached list of live components.
struct SceneGraphState : WorldPartState {
    static constexpr WorldPart Part = WorldPart::SceneGraph;
    // Ids rather than pointers: a target freed before its turn is looked up as null and skipped.
    std::vector<ObjectId> pendingObjects;
    std::vector<ObjectId> pendingComponents;
    // Starts ahead of cachedVersion, so the first call of LiveComponents builds the list.
    std::uint64_t version = 1;
    std::uint64_t cachedVersion = 0;
    std::vector<Component*> live;
    // The live components each pass of the loop calls, and the version they were taken at.
    struct Pass {
        std::vector<Component*> list;
        std::uint64_t version = 0;
        bool stale = true;
    };
    // Indexed by the value of ComponentPass, which must therefore stay below 4.
    Pass passes[4];
    int traversalDepth = 0;
};

SceneGraphState& G() {
    return World::Current().Get<SceneGraphState>();
}

// An object without a scene, or in a scene still being built, is not live whatever its own flags
// say.
bool LiveAndActive(const GameObject& o) {
    return o.GetScene() && o.GetScene()->IsLoaded() && o.ActiveInHierarchy();
}

// Parents come before their children. The callback must not add or remove children, as the loop
// walks the list itself.
void ForEachInTree(GameObject& root, const std::function<void(GameObject&)>& fn) {
    fn(root);
    for (const auto& c : root.Children()) ForEachInTree(*c, fn);
}

}  // namespace

// Hooks may call back into the tree, even into Reconcile for the same object. Each state flag is
// therefore set before its hook runs, so a nested call does not repeat it, and lists are copied
// before they are walked.
void SceneGraph::Reconcile(GameObject& o) {
    // Refresh the cached active flags of the subtree first, so that hooks see consistent state.
    std::function<void(GameObject&, bool)> refresh = [&](GameObject& g, bool parentActive) {
        g.activeInHierarchy = parentActive && g.activeSelf;
        for (const auto& c : g.children) refresh(*c, g.activeInHierarchy);
    };
    refresh(o, o.parent ? o.parent->activeInHierarchy : true);
    Changed();

    std::vector<Component*> comps;
    comps.reserve(o.components.size());
    for (const auto& c : o.components) comps.push_back(c.get());
    for (Component* c : comps) {
        if (c->owner != &o) continue;  // moved away or removed by an earlier hook
        if (!c->awakened && LiveAndActive(o) && !c->destroying) {
            c->awakened = true;
            Lifecycle::Awake(*c);
        }
        // Worked out after Awake, which may have changed the flags: a component that Awake leaves
        // disabled gets no OnEnable here.
        bool want = c->awakened && c->enabled && LiveAndActive(o) && !c->destroying;
        if (want && !c->enabledState) {
            c->enabledState = true;
            Changed();
            Lifecycle::OnEnable(*c);
            if (!c->firstEnableDone) {
                c->firstEnableDone = true;
                Lifecycle::OnFirstEnable(*c);
            }
        } else if (!want && c->enabledState) {
            c->enabledState = false;
            Changed();
            Lifecycle::OnDisable(*c);
        }
        // Disabling a component alone does not stop its sequences here; they stop when its object
        // is no longer live.
        if (!LiveAndActive(o)) Sequences::StopOwner(c->Id());
    }

    std::vector<GameObject*> kids;
    kids.reserve(o.children.size());
    for (const auto& c : o.children) kids.push_back(c.get());
    // A child that an earlier hook moved to another parent is left to the Reconcile that follows
    // such a move.
    for (GameObject* k : kids)
        if (k->parent == &o) Reconcile(*k);
}

void SceneGraph::SetScene(GameObject& object, Scene* scene) {
    ForEachInTree(object, [scene](GameObject& g) { g.scene = scene; });
}

// The parent wins over the scene when both are given. With three entries in the list, index 1
// inserts before the second, while -1 or 3 appends.
void SceneGraph::Attach(std::unique_ptr<GameObject> object, Scene* scene, GameObject* parent, int index) {
    GameObject& o = *object;
    auto insert = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        auto at = index < 0 || index >= static_cast<int>(list.size()) ? list.end() : list.begin() + index;
        list.insert(at, std::move(object));
    };
    if (parent) {
        o.parent = parent;
        insert(parent->children);
        SetScene(o, parent->scene);
    } else {
        if (!scene) throw std::logic_error("'" + o.Name() + "' needs a parent or a scene");
        o.parent = nullptr;
        insert(scene->roots);
        SetScene(o, scene);
    }
    // Only this object's cached flag is refreshed. Those below it wait for Reconcile, which
    // callers must run after a change of parent or scene.
    o.activeInHierarchy = o.activeSelf && (!parent || parent->activeInHierarchy);
    o.transform().PoseChanged();
    Changed();
}

std::unique_ptr<GameObject> SceneGraph::Detach(GameObject& o) {
    // The last choice only gives the reference something to bind to; the check below throws before
    // it is used.
    auto& list = o.parent ? o.parent->children : (o.scene ? o.scene->roots : o.children);
    if (!o.parent && !o.scene)
        throw std::logic_error("'" + o.Name() + "' is the root of a template and is owned by its holder");
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &o; });
    VANTLE_ASSERT(it != list.end());  // an object is always in its parent's children or its scene's roots
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    // The scene pointers of the subtree keep their old value until Attach sets them.
    o.parent = nullptr;
    o.transform().PoseChanged();
    Changed();
    return owned;
}

void SceneGraph::QueueDestroy(GameObject& object) {
    // Also covers a child of a tree already queued, since queueing marks the whole subtree.
    if (object.destroying) return;
    if (!object.scene) {
        // Templates are owned by their holder (the resource cache); they are never destroyed here.
        Base::Log::Warning("Destroy ignored for template object '" + object.Name() + "'");
        return;
    }
    // The whole subtree is marked now: none of it gets further frame hooks this frame.
    ForEachInTree(object, [](GameObject& g) { g.destroying = true; });
    // One id is enough, as the descendants are freed with their root.
    G().pendingObjects.push_back(object.Id());
}

void SceneGraph::QueueDestroy(Component& component) {
    if (component.destroying) return;
    // The code relies on each object having its Transform: Collect, for one, skips the first
    // component without looking at it.
    if (dynamic_cast<Transform*>(&component)) {
        Base::Log::Error("A Transform cannot be destroyed; destroy the object '" + component.Name() +
                         "' instead");
        return;
    }
    component.destroying = true;
    G().pendingComponents.push_back(component.Id());
}

// Runs the hooks but frees nothing; the caller still owns the tree. Every object is marked before
// the first hook, so a Destroy of one of them from a hook is ignored.
void SceneGraph::RunDestroyHooks(GameObject& root) {
    std::vector<GameObject*> tree;
    ForEachInTree(root, [&](GameObject& g) {
        g.destroying = true;
        tree.push_back(&g);
    });
    std::vector<Component*> comps;
    for (GameObject* g : tree)
        for (const auto& c : g->components) comps.push_back(c.get());
    for (Component* c : comps) {
        c->destroying = true;
        if (c->enabledState) {
            c->enabledState = false;
            Lifecycle::OnDisable(*c);
        }
    }
    // A second pass, so that every OnDisable in the tree has run before the first OnDestroy. A
    // component that never awoke gets neither hook.
    for (Component* c : comps) {
        Sequences::StopOwner(c->Id());
        if (c->awakened) Lifecycle::OnDestroy(*c);
    }
    Changed();
}

void SceneGraph::DestroyTree(std::unique_ptr<GameObject> object) {
    RunDestroyHooks(*object);
    object.reset();
}

void SceneGraph::DestroyComponentNow(Component& c) {
    c.destroying = true;
    if (c.enabledState) {
        c.enabledState = false;
        Lifecycle::OnDisable(c);
    }
    Sequences::StopOwner(c.Id());
    if (c.awakened) Lifecycle::OnDestroy(c);
    GameObject* o = c.owner;
    // Searched for only now, because the hooks above may have added or removed components and
    // shifted the list.
    auto it = std::find_if(o->components.begin(), o->components.end(),
                           [&](const auto& p) { return p.get() == &c; });
    if (it != o->components.end()) o->components.erase(it);
    Changed();
}

void SceneGraph::ProcessDestroyed() {
    auto& g = G();
    if (g.traversalDepth > 0) return;
    // Hooks may destroy more; keep going until both queues are empty.
    while (!g.pendingComponents.empty() || !g.pendingObjects.empty()) {
        // Hooks push to the queues while this batch runs, so it is taken out first. If A's
        // OnDestroy destroys object B, B's id lands in the emptied queue and the next round
        // handles it.
        auto comps = std::move(g.pendingComponents);
        g.pendingComponents.clear();
        for (ObjectId id : comps)
            if (auto* c = static_cast<Component*>(ObjectRegistry::Find(id))) DestroyComponentNow(*c);
        auto objs = std::move(g.pendingObjects);
        g.pendingObjects.clear();
        for (ObjectId id : objs) {
            auto* o = static_cast<GameObject*>(ObjectRegistry::Find(id));
            if (!o || !o->scene) continue;
            // The object stays in its place in the tree during its hooks, so they can still reach
            // its parent and siblings.
            RunDestroyHooks(*o);
            // A hook may have destroyed the object's parent already; look the object up again.
            if ((o = static_cast<GameObject*>(ObjectRegistry::Find(id)))) Detach(*o).reset();
        }
    }
}

// Empties both queues, so destructions queued earlier by others run now as well.
void SceneGraph::DestroyNow(GameObject& object) {
    QueueDestroy(object);
    ProcessDestroyed();  // waits for the end of the traversal if one runs
}

SceneGraph::TraversalGuard::TraversalGuard() {
    ++G().traversalDepth;
}
// Ending the last guard does not run the queue; that takes a later call of ProcessDestroyed.
SceneGraph::TraversalGuard::~TraversalGuard() {
    VANTLE_ASSERT(G().traversalDepth > 0);  // guards end in the reverse order of their making
    --G().traversalDepth;
}

void SceneGraph::Changed() {
    ++G().version;
}

std::uint64_t SceneGraph::Version() {
    return G().version;
}

// Returns the cache itself. Changing the tree leaves the vector alone, but the next call after a
// change refills it, so a loop over it must not span such a call.
const std::vector<Component*>& SceneGraph::LiveComponents() {
    auto& g = G();
    if (g.cachedVersion == g.version) return g.live;
    g.live.clear();
    for (Scene* s : {&SceneManager::DontDestroyOnLoadScene(), &SceneManager::GetActiveScene()})
        for (const auto& r : s->roots) Collect(*r, g.live);
    g.cachedVersion = g.version;
    return g.live;
}

const std::vector<Component*>& SceneGraph::LiveComponents(ComponentPass pass) {
    const std::vector<Component*>& live = LiveComponents();
    auto& g = G();
    auto& p = g.passes[static_cast<std::size_t>(pass)];
    if (!p.stale && p.version == g.version) return p.list;
    p.list.clear();
    // One bit per pass: for a per-frame pass of value 2 the mask is 4, so a component with
    // idlePasses 6 is left out and one with 3 is kept.
    const auto idle = static_cast<std::uint8_t>(1u << static_cast<unsigned>(pass));
    for (Component* c : live)
        if (pass == ComponentPass::Start ? !c->started : !(c->idlePasses & idle)) p.list.push_back(c);
    p.version = g.version;
    p.stale = false;
    return p.list;
}

// Cheaper than Changed: only this pass's list is filtered again, and the tree is not walked.
void SceneGraph::PassChanged(ComponentPass pass) {
    G().passes[static_cast<std::size_t>(pass)].stale = true;
}

void SceneGraph::DestroyRoots(Scene& scene) {
    // The list is read anew each round, so roots added by hooks go too. With A, B and C, C goes
    // first; a D that its OnDestroy appends goes before B.
    while (!scene.roots.empty()) {
        std::unique_ptr<GameObject> root = std::move(scene.roots.back());
        scene.roots.pop_back();
        DestroyTree(std::move(root));
    }
}

void SceneGraph::Collect(const GameObject& o, std::vector<Component*>& out) {
    // An inactive object makes everything below it inactive, so the whole branch can be skipped.
    if (!o.activeInHierarchy) return;
    // The Transform (always first) has no frame hooks; leaving it out halves the list.
    for (std::size_t i = 1; i < o.components.size(); ++i)
        if (o.components[i]->enabledState) out.push_back(o.components[i].get());
    for (const auto& k : o.children) Collect(*k, out);
}

GameObject* SceneGraph::Copy(const GameObject& source, Transform* parent) {
    std::unique_ptr<GameObject> copy;
    {
        // All ids are reserved before the first clone, as a reference may point to a part copied
        // later. The block ends the remapping before the copy is attached.
        InstantiateIds ids;
        ForEachInTree(const_cast<GameObject&>(source), [&](GameObject& g) {
            ids.Reserve(g.Id());
            for (const auto& c : g.components) ids.Reserve(c->Id());
        });
        std::function<std::unique_ptr<GameObject>(const GameObject&)> copyTree = [&](const GameObject& s) {
            std::unique_ptr<GameObject> g(new GameObject(s));
            for (const auto& c : s.components) {
                std::unique_ptr<Component> cc = c->Clone();
                cc->owner = g.get();
                if (auto* t = dynamic_cast<Transform*>(cc.get())) g->transformComponent = t;
                // Keeps the source's order: the typed Instantiate finds the copy's component by
                // the index of the original.
                g->components.push_back(std::move(cc));
            }
            for (const auto& k : s.children) {
                auto kc = copyTree(*k);
                kc->parent = g.get();
                g->children.push_back(std::move(kc));
            }
            return g;
        };
        copy = copyTree(source);
    }
    GameObject* raw = copy.get();
    // No hooks run here; Instantiate calls Reconcile once the copy is in place.
    Attach(std::move(copy), parent ? parent->gameObject().scene : &SceneManager::GetActiveScene(),
           parent ? &parent->gameObject() : nullptr);
    return raw;
}

namespace Detail {
int ComponentIndex(const Component& component) {
    const auto& list = component.gameObject().Components();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &component) return static_cast<int>(i);
    throw std::logic_error("component not found on its object");
}
}  // namespace Detail

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    GameObject* copy = SceneGraph::Copy(original, parent);
    SceneGraph::Reconcile(*copy);
    return copy;
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    GameObject* copy = SceneGraph::Copy(original, parent);
    // Set before Reconcile, so that Awake and OnEnable already see the final pose. Both values are
    // in world space, even under a parent.
    copy->transform().SetPositionAndRotation(position, rotation);
    SceneGraph::Reconcile(*copy);
    return copy;
}

void Destroy(GameObject* object) {
    if (object) SceneGraph::QueueDestroy(*object);
}
void Destroy(Component* component) {
    if (component) SceneGraph::QueueDestroy(*component);
}
void DestroyImmediate(GameObject* object) {
    if (object) SceneGraph::DestroyNow(*object);
}

}  // namespace Vantle::Engine
