/*
 * Builds, changes and searches the tree of scene objects. Each object owns its components and
 * children, while the links back to owner and parent are plain pointers. Changes to activity or
 * components are stored first and then passed to `SceneGraph::Reconcile`, so it sees the new
 * state.
 */
#include "engine/scene/game_object.h"

#include <functional>
#include <stdexcept>

#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {

// The Transform is put in directly, without reconciling, and so takes the first place in the
// component list.
GameObject::GameObject(std::string n) : name(std::move(n)) {
    auto t = std::make_unique<Transform>();
    t->owner = this;
    transformComponent = t.get();
    components.push_back(std::move(t));
}

// Components, children, scene and parent are not copied, and `transform()` has nothing to return
// until a Transform is supplied. With no parent yet, the object's own flag alone decides whether
// it is active in hierarchy.
GameObject::GameObject(const GameObject& o)
    : Object(o),
      name(o.name),
      tag(o.tag),
      layer(o.layer),
      activeSelf(o.activeSelf),
      activeInHierarchy(o.activeSelf) {}

GameObject::~GameObject() {
    // Children first, then own components (the Transform last), so ids are released bottom-up.
    children.clear();
    while (!components.empty()) components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> o(new GameObject(std::move(name)));
    GameObject* raw = o.get();
    if (parent) {
        SceneGraph::Attach(std::move(o), parent->gameObject().GetScene(), &parent->gameObject());
    } else {
        SceneGraph::Attach(std::move(o), &SceneManager::GetActiveScene(), nullptr);
    }
    // Reconciling comes after attaching, so that scene and parent are already set when the
    // object's state is worked out.
    SceneGraph::Reconcile(*raw);
    return raw;
}

std::unique_ptr<GameObject> GameObject::CreateAsset(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

void GameObject::SetLayer(int value) {
    if (value < 0 || value > 31)
        throw std::out_of_range("layer " + std::to_string(value) + " is not in 0..31");
    if (layer == value) return;
    layer = value;
    SceneGraph::Changed();  // physics refilters the object's bodies and colliders
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    SceneGraph::Reconcile(*this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner must be set before reconciling, which may run hooks that use it. The component
    // must not be null.
    raw->owner = this;
    components.push_back(std::move(component));
    SceneGraph::Changed();
    SceneGraph::Reconcile(*this);
    return raw;
}

GameObject* GameObject::Find(std::string_view name) {
    std::function<GameObject*(GameObject&)> search = [&](GameObject& o) -> GameObject* {
        if (o.activeInHierarchy && o.name == name) return &o;
        for (auto& c : o.children)
            if (GameObject* f = search(*c)) return f;
        return nullptr;
    };
    // The active scene is searched first, so its object wins when both scenes hold an active one
    // of that name.
    for (Scene* s : {&SceneManager::GetActiveScene(), &SceneManager::DontDestroyOnLoadScene()})
        for (auto& r : s->Roots())
            if (GameObject* f = search(*r)) return f;
    return nullptr;
}

}  // namespace Vantle::Engine
