/*
 * Runs the game frame by frame: it works out the time step, runs the fixed physics steps that are
 * due, then starts, updates, sequences, tweens, late updates and rendering. Destroyed objects and
 * pending scene loads are handled last. Component phases walk a copied list, so game code may
 * create or destroy objects meanwhile. Hooks let other systems join at set points of this order.
 */
#include "engine/loop/game_loop.h"

#include <algorithm>
#include <chrono>

#include "engine/physics/physics_world.h"
#include "engine/rope/rope_world.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_graph.h"
#include "engine/sequence/sequence.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"

namespace Vantle::Engine {

// Calls `fn` on every live component of the pass's list taken when the phase began: objects created
// during the phase wait for the next one, and anything disabled or destroyed during it is skipped.
template <typename F>
void GameLoop::ForEachLive(ComponentPass pass, F&& fn) {
    std::vector<Component*> local;
    local.swap(snapshot);  // reuse the buffer; a nested phase (none today) would get a fresh one
    const std::vector<Component*>& list = SceneGraph::LiveComponents(pass);
    local.assign(list.begin(), list.end());
    {
        SceneGraph::TraversalGuard guard;
        for (Component* c : local)
            if (c->IsActiveAndEnabled() && !c->IsDestroying() && !c->gameObject().IsDestroying()) fn(*c);
    }
    // Hands the buffer back with its capacity, so later phases need not allocate again.
    local.swap(snapshot);
}

void GameLoop::RunStarts() {
    if (SceneGraph::LiveComponents(ComponentPass::Start).empty()) return;
    ForEachLive(ComponentPass::Start, [](Component& c) {
        if (!Lifecycle::Started(c)) {
            // Marked before the call, so a component counts as started even while its own Start is
            // still running.
            Lifecycle::MarkStarted(c);
            Lifecycle::Start(c);
        }
    });
    SceneGraph::PassChanged(ComponentPass::Start);  // the started ones leave the list
}

GameLoop::GameLoop(Settings s) : settings(s) {}

int GameLoop::AddHook(FramePhase phase, std::string name, std::function<void()> hook) {
    int id = nextHookId++;
    hooks.push_back({id, phase, std::move(name), std::move(hook)});
    return id;
}

void GameLoop::RemoveHook(int id) {
    std::erase_if(hooks, [id](const Hook& h) { return h.id == id; });
}

void GameLoop::RunHooks(FramePhase phase) {
    // Index loop: a hook may add hooks (they run from the next frame on, being appended).
    std::size_t count = hooks.size();
    for (std::size_t i = 0; i < count && i < hooks.size(); ++i)
        if (hooks[i].phase == phase) {
            auto fn = hooks[i].fn;  // a hook may remove itself
            fn();
        }
}

void GameLoop::Frame() {
    float delta;
    double realNow;
    Time::Loop::Clock& clock = Time::Loop::LoopClock();
    if (settings.simulatedClock) {
        delta = settings.fixedFrameDelta;
        clock.simulatedRealtime += delta;
        realNow = clock.simulatedRealtime;
    } else {
        realNow = std::chrono::duration<double>(std::chrono::steady_clock::now() - clock.startedAt).count();
        // A long hitch is cut to the limit, and the clock below still moves to the real time, so
        // the lost time is never made up.
        delta = std::min(static_cast<float>(realNow - clock.lastRealtime), settings.maxFrameDelta);
        clock.lastRealtime = realNow;
    }
    SceneManager::SetInFrame(true);
    Time::Loop::BeginFrame(realNow, delta);

    RunHooks(FramePhase::Input);
    FixedSteps(delta * Time::TimeScale());

    // Needed again after the fixed steps: a frame may have run none, and components that appeared
    // during them should start before their first Update.
    RunStarts();
    ForEachLive(ComponentPass::Update, [](Component& c) { Lifecycle::Update(c); });
    Sequences::ResumeFrame();
    RunHooks(FramePhase::Tweens);
    TweenManager::Update();
    ForEachLive(ComponentPass::LateUpdate, [](Component& c) { Lifecycle::LateUpdate(c); });
    RunHooks(FramePhase::Render);

    SceneGraph::ProcessDestroyed();
    SceneManager::SetInFrame(false);
    // Done once the frame is closed, when no component phase is walking its list.
    SceneManager::ProcessPendingLoad();
}

void GameLoop::FixedSteps(float scaledDelta) {
    const double step = Time::FixedDeltaTime();
    double& fixedAccumulator = Time::Loop::LoopClock().fixedAccumulator;
    fixedAccumulator += scaledDelta;
    int steps = 0;
    // With a step of 0.02, a scaled delta of 0.05 runs two steps and carries 0.01 into the next
    // frame. The small tolerance lets a sum that rounding left just short of a step still count.
    while (fixedAccumulator >= step - 1e-9 && steps < settings.maxFixedStepsPerFrame) {
        fixedAccumulator -= step;
        ++steps;
        Time::Loop::BeginFixedStep();
        RunStarts();
        ForEachLive(ComponentPass::FixedUpdate, [](Component& c) { Lifecycle::FixedUpdate(c); });
        Sequences::ResumePhysicsStep();
        RunHooks(FramePhase::PhysicsStep);
        PhysicsWorld::Step(static_cast<float>(step));
        RunHooks(FramePhase::AfterPhysics);
        RopeWorld::AfterStep();
        PhysicsWorld::DispatchContacts();
        Time::Loop::EndFixedSteps();
    }
    // At the step limit the backlog is cut to one step at most, so a slow frame does not burden
    // the following ones: with 0.14 left and a step of 0.02, 0.02 is kept.
    if (steps == settings.maxFixedStepsPerFrame) fixedAccumulator = std::min(fixedAccumulator, step);
}

long long GameLoop::RunUntil(const std::function<bool()>& stop, long long maxFrames) {
    long long n = 0;
    // The condition is tested before each frame, so one that already holds runs none and returns
    // 0.
    while (n < maxFrames && !stop()) {
        Frame();
        ++n;
    }
    return n;
}

void GameLoop::RunFrames(long long count) {
    for (long long i = 0; i < count; ++i) Frame();
}

}  // namespace Vantle::Engine
