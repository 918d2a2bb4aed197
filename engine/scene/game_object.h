#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace Vantle::Engine {

class Component;
class Transform;
class Scene;

/// A node of the scene: name, tag, layer, active flag, a `Transform` and components.
class GameObject final : public Object {
public:
    /// Creates an active object at the root of the active scene, or under `parent`.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// Creates an object outside every scene: a template (asset) that is never awakened or updated,
    /// only copied. Its owner (the resource cache or a test) keeps the returned pointer.
    static std::unique_ptr<GameObject> CreateAsset(std::string name);

    GameObject(const GameObject& other);
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }
    /// The physics and rendering layer, 0..31.
    int Layer() const { return layer; }
    void SetLayer(int value);

    bool ActiveSelf() const { return activeSelf; }
    /// Active itself and all its ancestors.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Activates or deactivates the object; components get `Awake`/`OnEnable` or `OnDisable`.
    void SetActive(bool value);

    Transform& transform() const { return *transformComponent; }
    /// The scene the object lives in, or null for a template.
    Scene* GetScene() const { return scene; }
    /// True between `Destroy` and the end of the frame.
    bool IsDestroying() const { return destroying; }

    /// Adds a component built from `args`; it is awakened and enabled at once if the object is live.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    /// The first component of type T on this object, or null.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t) out.push_back(t);
    }
    /// Depth first, this object first, parents before children; inactive objects only on request.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return;
        GetComponents(out);
        for (const auto& child : children) child->GetComponentsInChildren(out, includeInactive);
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    /// This object first, then up the parents.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->parent)
            if (includeInactive || o->activeInHierarchy)
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    /// All components, the `Transform` first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// The child objects in order.
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }
    GameObject* Parent() const { return parent; }

    /// The first object of that name among the roots of the loaded scenes, searching depth first.
    static GameObject* Find(std::string_view name);

private:
    friend class Transform;
    friend class SceneGraph;
    friend class Scene;
    explicit GameObject(std::string name);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroying = false;
    Scene* scene = nullptr;
    GameObject* parent = nullptr;
    Transform* transformComponent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
};

}  // namespace Vantle::Engine

#include "engine/scene/component.h"
