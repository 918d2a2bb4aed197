#pragma once
// Everything the engine holds for one run (objects and scenes, physics, rope, tweens, sequences,
// clocks, the random generator, sound voices, interface input ...) lives in one `World`. Each
// system keeps its state in a part of the world, made the first time the system is used; destroying
// the world tears every part down in a fixed order, so nothing survives a run by accident.
#include <array>
#include <cstddef>
#include <memory>

namespace Vantle::Engine {

/// The parts of a world, in the order a world tears them down: tweens before the objects they move,
/// the objects (with their OnDestroy) before the physics and rope worlds their components live in,
/// the clocks last since every other part may read them while it goes.
enum class WorldPart : std::size_t {
    Tweens,
    Scenes,
    Rope,
    Physics,
    PhysicsSettings,
    Cameras,
    RenderSettings,
    ScreenEffects,
    Resources,
    Sequences,
    Application,
    Audio,
    Pointer,
    UiDrawList,
    Canvases,
    CanvasInput,
    ButtonActions,
    Fonts,
    SceneGraph,
    Random,
    Time,
    Count
};

/// Base of every part's state. `Teardown` runs while every part still exists (objects destroyed
/// there may still reach the physics world); the destructor then frees what is left.
class WorldPartState {
public:
    virtual ~WorldPartState() = default;
    /// Called once when the world ends, in `WorldPart` order, before any part is freed.
    virtual void Teardown() {}
};

/// One run's engine state. Making a world makes it the current one until it is destroyed (worlds
/// nest like scopes: a test's world stands over the process's default world and gives it back).
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world engine calls act on: the innermost living world, else the process's default world
    /// (for tools and tests that never make one).
    static World& Current() { return current ? *current : Default(); }

    /// The state of part `T::Part`, made on first use. `T` derives from `WorldPartState`.
    template <typename T>
    T& Get() {
        auto& slot = parts[static_cast<std::size_t>(T::Part)];
        if (!slot) slot = std::make_unique<T>();
        return static_cast<T&>(*slot);
    }
    /// Whether part `part` has been made (tests and teardown order checks).
    bool Has(WorldPart part) const { return parts[static_cast<std::size_t>(part)] != nullptr; }

private:
    static World& Default();

    static inline World* current = nullptr;
    World* previous = nullptr;
    std::array<std::unique_ptr<WorldPartState>, static_cast<std::size_t>(WorldPart::Count)> parts;
};

}  // namespace Vantle::Engine
