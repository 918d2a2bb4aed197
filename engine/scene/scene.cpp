/*
 * Swaps the current world's active scene and keeps a second scene for objects that outlive the
 * swap. LoadScene checks and records an index; ProcessPendingLoad does the work: it destroys the
 * old scene's objects, runs the build function, marks the scene loaded, reconciles its roots and
 * raises the loaded event. Both scenes and the pending index live in the world's state, which
 * destroys the scenes with the world.
 */
#include "engine/scene/scene.h"

#include <stdexcept>

#include "base/log.h"
#include "engine/core/world.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {
namespace {
struct SceneState : WorldPartState {
    static constexpr WorldPart Part = WorldPart::Scenes;
    std::vector<SceneDefinition> buildList;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> survivors;
    int pendingLoad = -1;
    bool inFrame = false;
    Delegate<void(Scene&)> sceneLoaded;

    // Every scene goes with the world, survivors included, each object with its OnDestroy.
    void Teardown() override {
        for (auto* scene : {active.get(), survivors.get()})
            if (scene) SceneGraph::DestroyRoots(*scene);
        // Hooks run just above may have queued more destructions, which need both scenes to exist
        // still.
        SceneGraph::ProcessDestroyed();
        active.reset();
        survivors.reset();
        SceneGraph::Changed();
    }
};

SceneState& SceneS() {
    return World::Current().Get<SceneState>();
}

}  // namespace

Scene::~Scene() = default;

void SceneManager::SetBuildList(std::vector<SceneDefinition> scenes) {
    SceneS().buildList = std::move(scenes);
}
int SceneManager::SceneCountInBuildSettings() {
    return static_cast<int>(SceneS().buildList.size());
}

Scene& SceneManager::GetActiveScene() {
    auto& s = SceneS();
    if (!s.active) {
        s.active = std::make_unique<Scene>(-1, "Untitled");
        // Reconcile awakens nothing in a scene that is not loaded, and no build step will set the
        // flag here.
        s.active->loaded = true;
    }
    return *s.active;
}

Scene& SceneManager::DontDestroyOnLoadScene() {
    auto& s = SceneS();
    if (!s.survivors) {
        s.survivors = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
        s.survivors->loaded = true;
    }
    return *s.survivors;
}

void SceneManager::SetInFrame(bool inFrame) {
    SceneS().inFrame = inFrame;
}

void SceneManager::LoadScene(int buildIndex) {
    auto& s = SceneS();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(s.buildList.size()))
        throw std::out_of_range("Scene with build index " + std::to_string(buildIndex) +
                                " is not in the build list (" + std::to_string(s.buildList.size()) +
                                " scenes)");
    // There is one slot, so the last request wins: during a frame, LoadScene(1) and then
    // LoadScene(2) load only scene 2.
    s.pendingLoad = buildIndex;
    if (!s.inFrame) ProcessPendingLoad();
}

void SceneManager::ProcessPendingLoad() {
    auto& s = SceneS();
    if (s.pendingLoad < 0) return;
    int index = s.pendingLoad;
    // Cleared before hooks and build code run, so that a request they store is not wiped and a
    // build that throws is not tried again.
    s.pendingLoad = -1;

    // The old scene's objects go first, with their OnDisable and OnDestroy, then the new scene is built.
    if (s.active) {
        Scene& old = *s.active;
        SceneGraph::DestroyRoots(old);
        SceneGraph::ProcessDestroyed();
    }
    // Refers into the build list until the log line below, so neither the build code nor an Awake
    // may replace the list.
    const SceneDefinition& def = s.buildList[index];
    s.active = std::make_unique<Scene>(index, def.name);
    Scene& scene = *s.active;
    try {
        def.build(scene);
    } catch (...) {
        // A scene that failed to build is not left half-made: its objects go, and the error goes on.
        SceneGraph::DestroyRoots(scene);
        s.active.reset();
        throw;
    }
    scene.loaded = true;
    std::vector<GameObject*> roots;
    // Awake may add or move roots, which would upset a loop over the list itself.
    for (const auto& r : scene.roots) roots.push_back(r.get());
    for (GameObject* r : roots) SceneGraph::Reconcile(*r);
    Base::Log::Info("Scene '" + def.name + "' loaded");
    s.sceneLoaded(scene);
}

Delegate<void(Scene&)>& SceneManager::SceneLoaded() {
    return SceneS().sceneLoaded;
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->GetScene()) return;
    GameObject& root = object->transform().Root().gameObject();
    Scene& survivors = SceneManager::DontDestroyOnLoadScene();
    if (root.GetScene() == &survivors) return;
    auto owned = SceneGraph::Detach(root);
    SceneGraph::Attach(std::move(owned), &survivors, nullptr);
    // A tree taken from a scene still being built awakens here, as its new scene counts as loaded.
    SceneGraph::Reconcile(root);
}

}  // namespace Vantle::Engine
