#pragma once
#include <string>
#include <vector>

#include "base/reset_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "framework/core/bootstrap/launch_method.h"

namespace Tolvar::Scripts {

/// The framework's one entry point. `Initialize` runs once per process, before the first scene loads:
/// it creates the holder object of the managers' components, starts the debugging tools and runs
/// every launch method in dependency order.
class TolvarCore {
public:
    static constexpr const char* ManagersBehavioursParentName = "Systems Managers Behaviours";

    /// Runs the bootstrap with the launch methods of the program, in their declaration order.
    /// A second call does nothing. A launch method that throws ends the bootstrap there; the
    /// exception reaches the caller.
    static void Initialize(std::vector<LaunchMethod> declared);

    /// A new object under the holder, named after `T` with words spaced ("Pub Sub Manager
    /// Behaviour"), carrying a new `T`.
    template <typename T>
    static T* InitializeManagerBehaviour() {
        auto* object = Vantle::Engine::GameObject::Create("", behavioursHolder.Get());
        // Without the holder (tests that start one manager alone) the object outlives scene loads
        // by itself, as it would under the holder.
        if (!behavioursHolder) Vantle::Engine::DontDestroyOnLoad(object);
        T* component = object->AddComponent<T>();
        object->SetName(SpacedTypeName(component->TypeName()));
        return component;
    }
    /// A copy of `original` under the holder, renamed like the form above.
    template <typename T>
    static T* InitializeManagerBehaviour(const T& original) {
        T* copy = Vantle::Engine::Instantiate(original, behavioursHolder.Get());
        copy->gameObject().SetName(SpacedTypeName(copy->TypeName()));
        return copy;
    }

    /// A blank before every capital that does not start a word: "PubSubManager" -> "Pub Sub Manager".
    static std::string SpacedTypeName(std::string_view typeName);
    /// The holder object's transform ("Systems Managers Behaviours").
    static Vantle::Engine::Transform* BehavioursHolder() { return behavioursHolder.Get(); }
    /// The launch order of the last bootstrap, by class name.
    static const std::vector<std::string>& LaunchOrder() { return launchOrder; }
    static bool IsInitialized() { return initialized; }

    /// Forgets the bootstrap (process shutdown and tests); the engine's objects are reset separately.
    static void Reset();

private:
    static void InitializeManagers(std::vector<LaunchMethod> declared);

    static inline Vantle::Engine::Ref<Vantle::Engine::Transform> behavioursHolder;
    static inline std::vector<std::string> launchOrder;
    static inline bool initialized = false;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("TolvarCore", &TolvarCore::Reset);
};

}  // namespace Tolvar::Scripts
