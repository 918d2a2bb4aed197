#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vantle::Engine {

class Component;
enum class ComponentPass : std::uint8_t;

/// The points in a frame where engine systems (input, physics, rope, tweens, rendering) plug in.
enum class FramePhase {
    Input,         // start of the frame, before fixed steps
    PhysicsStep,   // inside each fixed step, after FixedUpdate and the physics-step sequences
    AfterPhysics,  // inside each fixed step, after the physics step: rope step, contact callbacks
    Tweens,        // after Update and the frame sequences: tweens and delayed calls
    Render,        // after LateUpdate
};

/// Runs frames in the engine's order:
/// input -> fixed steps (FixedUpdate, physics-step sequences, physics step, rope step, contacts) ->
/// Update -> sequences -> tweens and delayed calls -> LateUpdate -> render -> deferred destruction ->
/// a scene load asked for during the frame.
class GameLoop {
public:
    struct Settings {
        /// Frames of exactly `fixedFrameDelta` and a simulated real-time clock (headless runs).
        bool simulatedClock = true;
        float fixedFrameDelta = 1.0f / 60.0f;
        /// Fixed steps at most per frame; game time beyond is dropped (the game slows down instead), so
        /// that a slow frame's catch-up, itself slow with many awake bodies, cannot make the next one
        /// slower still.
        int maxFixedStepsPerFrame = 3;
        /// Longest frame counted with the real clock (a breakpoint or a stall is not simulated).
        float maxFrameDelta = 0.25f;
    };

    explicit GameLoop(Settings settings);
    GameLoop() : GameLoop(Settings{}) {}

    /// Adds a system hook to a phase of this loop's frames; hooks of a phase run in the order added.
    /// Returns an id for `RemoveHook`.
    int AddHook(FramePhase phase, std::string name, std::function<void()> hook);
    void RemoveHook(int id);

    /// Runs one frame.
    void Frame();
    /// Runs frames until `stop` returns true or `maxFrames` have run. Returns the frames run.
    long long RunUntil(const std::function<bool()>& stop, long long maxFrames);
    /// Runs `count` frames.
    void RunFrames(long long count);

    const Settings& GetSettings() const { return settings; }

private:
    struct Hook {
        int id;
        FramePhase phase;
        std::string name;
        std::function<void()> fn;
    };

    void FixedSteps(float scaledDelta);
    void RunHooks(FramePhase phase);
    template <typename F>
    void ForEachLive(ComponentPass pass, F&& fn);
    void RunStarts();

    Settings settings;
    std::vector<Hook> hooks;
    int nextHookId = 1;
    std::vector<Component*> snapshot;  // reused by each phase's walk over the live components
};

}  // namespace Vantle::Engine
