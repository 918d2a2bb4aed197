/*
 * Reuses copies of template components instead of creating and destroying them each time. Each
 * template has its own pool: a stack of idle copies and a holder object under the common parent
 * made by Initialize, which must run first. Get and GetUnder pop an idle copy or make a new one,
 * and ReturnObject finds the pool again through the template stored in the copy. Copies that are
 * handed out are not tracked, so pool sizes count idle entries only.
 */
#include "framework/core/pooling/pooling_manager.h"

#include <stdexcept>

#include "engine/scene/scene_graph.h"
#include "framework/core/bootstrap/require_asset.h"
#include "framework/core/bootstrap/tolvar_resources_paths.h"
#include "framework/core/pooling/pooling_settings.h"

namespace Tolvar::Scripts::Systems::PoolingSystem {

using Vantle::Engine::Component;
using Vantle::Engine::GameObject;
using Vantle::Engine::Transform;

void PoolingManager::Initialize() {
    pools.clear();
    auto* holder = GameObject::Create("Pools");
    // The holder must outlive scene changes, or the idle copies beneath it would be destroyed with
    // the scene.
    Vantle::Engine::DontDestroyOnLoad(holder);
    poolsParent = &holder->transform();
    const auto& settings = RequireAsset<PoolingSettings>(TolvarResourcesPaths::PoolingSettings);
    for (const PoolSettings& entry : settings.poolsSettings) {
        // An entry without a template stops initialization here, before the null reference is used
        // below.
        if (!entry.original)
            throw std::runtime_error(std::string("'") + TolvarResourcesPaths::PoolingSettings +
                                     "' lists a pool without its template (field 'original')");
        AddPool(*entry.original.Get(), entry.amount);
    }
}

IPoolable& PoolingManager::Poolable(Component& c) {
    // A cast across to a sibling base: Component itself does not derive from IPoolable, so only
    // the object's real type can tell.
    auto* p = dynamic_cast<IPoolable*>(&c);
    if (!p)
        throw std::logic_error("'" + c.Name() + "' (" + std::string(c.TypeName()) +
                               ") cannot be pooled: its component must implement IPoolable");
    return *p;
}

Component* PoolingManager::MakeCopy(Component& original, Transform& parent) {
    // The template is switched off while it is copied, so the copy is created inactive and the
    // template itself never runs a frame in between.
    GameObject& source = original.gameObject();
    bool wasActive = source.ActiveSelf();
    source.SetActive(false);
    Component* copy = Vantle::Engine::Instantiate(original, &parent);
    // Restores the earlier state rather than switching on, so a template kept inactive stays
    // inactive.
    source.SetActive(wasActive);
    // Without this link ReturnObject could not find the pool and would throw.
    Poolable(*copy).SetSourceTemplate(&original);
    return copy;
}

Pool& PoolingManager::PoolOf(Component& original) {
    // Indexing creates an empty pool the first time a template is seen.
    Pool& pool = pools[Key(original)];
    // Also true when the holder was destroyed from outside; a new one is then made for the same
    // pool.
    if (!pool.PoolParent) {
        auto* holder = GameObject::Create(original.gameObject().Name(), poolsParent.Get());
        pool.PoolParent = &holder->transform();
    }
    return pool;
}

Component* PoolingManager::PopIdle(const Component& original) {
    // Uses find rather than indexing, so asking for a copy does not create a pool.
    auto it = pools.find(Key(original));
    if (it == pools.end()) return nullptr;
    auto& stack = it->second.Objects;
    while (!stack.empty()) {
        Component* c = stack.top().Get();
        stack.pop();
        if (c) return c;  // a copy destroyed by someone else is skipped
    }
    return nullptr;
}

void PoolingManager::AddPool(Component& original, int amount) {
    Pool& pool = PoolOf(original);
    for (int i = 0; i < amount; ++i) pool.Objects.push(MakeCopy(original, *pool.PoolParent));
}

Component* PoolingManager::Get(Component& original, const Vector3* position, const Quaternion* rotation) {
    Component* c = PopIdle(original);
    // A pool has no upper limit: if all 3 copies are out, a fourth is made, and the pool holds 4
    // once all are returned.
    if (!c) c = MakeCopy(original, *PoolOf(original).PoolParent);
    // Position and rotation go together: a position needs a non-null rotation, and a null position
    // leaves the copy where it is. The copy is handed out inactive, so the caller switches it on.
    if (position) c->transform().SetPositionAndRotation(*position, *rotation);
    return c;
}

Component* PoolingManager::GetUnder(Component& original, Transform& parent, const Vector3* position,
                                    const Quaternion* rotation) {
    Component* c = PopIdle(original);
    if (c) {
        c->transform().SetParent(&parent);
    } else {
        // A new copy goes straight under the requested parent, so the template may have no pool
        // until this copy is returned.
        c = MakeCopy(original, parent);
    }
    if (position) c->transform().SetPositionAndRotation(*position, *rotation);
    Poolable(*c).SetSourceTemplate(&original);
    return c;
}

void PoolingManager::ReturnObject(Component& clone) {
    // Done before the template check, so a copy whose template is gone is still switched off when
    // the exception is thrown.
    clone.gameObject().SetActive(false);
    Component* source = Poolable(clone).SourceTemplate();
    if (!source)
        throw std::logic_error("'" + clone.Name() + "' was returned to a pool but its template is gone");
    Pool& pool = PoolOf(*source);
    clone.transform().SetParent(pool.PoolParent.Get());
    // A copy must be returned once per use, because the stack is not searched for duplicates.
    pool.Objects.push(&clone);
}

int PoolingManager::GetPoolSize(const Component& original) {
    auto it = pools.find(Key(original));
    // The count includes entries whose copy was destroyed elsewhere, until they are popped.
    return it == pools.end() ? 0 : static_cast<int>(it->second.Objects.size());
}

void PoolingManager::DestroyPool(const Component& original) {
    DestroyPool(original, GetPoolSize(original));
}

void PoolingManager::DestroyPool(const Component& original, int amount) {
    auto it = pools.find(Key(original));
    if (it == pools.end()) return;
    auto& stack = it->second.Objects;
    // Checked before anything is destroyed, so a request that is too large leaves the pool
    // untouched. A template without a pool returns earlier, whatever the amount.
    if (amount > static_cast<int>(stack.size()))
        throw std::out_of_range("DestroyPool of '" + original.Name() + "' asked for " +
                                std::to_string(amount) + " copies but the pool holds " +
                                std::to_string(stack.size()));
    for (int i = 0; i < amount; ++i) {
        // An entry whose copy is already gone still counts towards the amount.
        if (Component* c = stack.top().Get()) Vantle::Engine::Destroy(&c->gameObject());
        stack.pop();
    }
}

void PoolingManager::RemovePool(const Component& original) {
    auto it = pools.find(Key(original));
    if (it == pools.end()) return;
    // Empties the stack but keeps the map entry, so the iterator stays valid for the lines below.
    // Copies still in use survive, and returning one later starts a new pool.
    DestroyPool(original);
    if (Transform* holder = it->second.PoolParent.Get()) Vantle::Engine::Destroy(&holder->gameObject());
    pools.erase(it);
}

void PoolingManager::Reset() {
    // Forgets the pools without destroying their objects.
    pools.clear();
    poolsParent = nullptr;
}

}  // namespace Tolvar::Scripts::Systems::PoolingSystem
