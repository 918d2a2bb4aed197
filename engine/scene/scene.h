#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/game_object.h"

namespace Vantle::Engine {

/// One loaded scene: its root objects in order. The objects that survive scene loads live in a
/// scene of their own, "DontDestroyOnLoad".
class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex(buildIndex), name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int BuildIndex() const { return buildIndex; }
    const std::string& Name() const { return name; }
    /// False while the scene is being built: objects created then are awakened when it is done.
    bool IsLoaded() const { return loaded; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }

private:
    friend class SceneGraph;
    friend class SceneManager;
    int buildIndex;
    std::string name;
    bool loaded = false;
    std::vector<std::unique_ptr<GameObject>> roots;
};

/// What a scene of the build list is: a name and the code that fills it (a scene file reader or a
/// builder written in code).
struct SceneDefinition {
    std::string name;
    std::function<void(Scene&)> build;
};

/// Loads scenes by build index. A load destroys every object of the current scene except those in
/// "DontDestroyOnLoad" and builds the new one. A load asked for during a frame happens at the end of
/// that frame, after the deferred destructions.
class SceneManager {
public:
    /// The scenes that can be loaded, by build index.
    static void SetBuildList(std::vector<SceneDefinition> scenes);
    static int SceneCountInBuildSettings();
    /// Loads the scene with that build index (now, or at the end of the current frame).
    static void LoadScene(int buildIndex);
    /// The scene new objects go into.
    static Scene& GetActiveScene();
    /// The scene of objects that survive scene loads.
    static Scene& DontDestroyOnLoadScene();
    /// Raised after a scene was built and its objects awakened.
    static Delegate<void(Scene&)>& SceneLoaded();

    /// Runs a load asked for during the frame; called by the game loop at the end of each frame.
    static void ProcessPendingLoad();
    /// Set by the game loop while a frame runs: loads then wait for the end of the frame.
    static void SetInFrame(bool inFrame);
};

/// Keeps `object` (a root, or the root of its tree) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace Vantle::Engine
