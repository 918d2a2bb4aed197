#pragma once
// Timed sequences as C++20 coroutines. A component starts one with `StartSequence(Run())` where
// `Sequence Run()` uses `co_await WaitSeconds(1)` and the other waits below. The scheduler resumes
// waiting sequences once per frame (after Update) and once per physics step (after FixedUpdate).
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "engine/core/object_id.h"
#include "engine/sequence/coroutine.h"

namespace Vantle::Engine {

/// What a suspended sequence waits for.
struct SequenceWait {
    // Continue: resumed again in the same turn (a child sequence just awaited, or a caller whose
    // child just ended), so that no awaiter has to hand over to another coroutine itself.
    enum class Kind {
        None,
        Seconds,
        Realtime,
        NextFrame,
        Frames,
        PhysicsStep,
        Until,
        Handle,
        Child,
        Continue
    };
    Kind kind = Kind::None;
    double until = 0;         // game or real time to wake at
    std::int64_t frame = 0;   // frame count when the wait began
    std::int64_t frames = 0;  // frames to wait
    std::function<bool()> predicate;
    std::uint64_t handle = 0;  // the sequence waited for

    static SequenceWait Of(Kind kind) {
        SequenceWait w;
        w.kind = kind;
        return w;
    }
};

/// The coroutine type of timed sequences. Create one by calling a coroutine function, then start it
/// with `Component::StartSequence`, or `co_await` it inside another sequence (it then runs as part of
/// the caller, and the caller continues when it ends).
class Sequence {
public:
    struct promise_type {
        SequenceWait wait;
        std::coroutine_handle<promise_type> continuation;  // the sequence that awaits this one
        std::coroutine_handle<promise_type> child;         // the sequence this one awaits

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            // The caller goes on in the same turn: the scheduler resumes it next.
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                if (!next) return;
                next.promise().child = {};
                next.promise().wait = SequenceWait::Of(SequenceWait::Kind::Continue);
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle(h) {}
    Sequence(Sequence&& o) noexcept : handle(o.handle) { o.handle = {}; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    ~Sequence();

    /// Hands the coroutine over (to the scheduler).
    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }

    // Awaiting a sequence runs it inside the caller's turn: the scheduler resumes it next.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    void await_suspend(std::coroutine_handle<promise_type> caller);
    void await_resume() const noexcept {}

private:
    Handle handle;
};

/// A started sequence. It can be stopped; it tests whether the sequence still runs.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::uint64_t id) : id(id) {}
    bool IsRunning() const;
    /// Ends the sequence now; it is not resumed again.
    void Stop() const;
    std::uint64_t Id() const { return id; }
    explicit operator bool() const { return IsRunning(); }

    // Awaiting a handle waits until that sequence has ended.
    bool await_ready() const { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<Sequence::promise_type> caller) const;
    void await_resume() const noexcept {}

private:
    std::uint64_t id = 0;
};

namespace Detail {
/// Base of the wait objects: sets the waiting sequence's wait record.
struct WaitAwaiter {
    SequenceWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h);
    void await_resume() const noexcept {}
};
}  // namespace Detail

/// Waits `seconds` of game time (scaled by the time scale); at least until the next frame.
Detail::WaitAwaiter WaitSeconds(double seconds);
/// Waits `seconds` of real time, whatever the time scale.
Detail::WaitAwaiter WaitSecondsRealtime(double seconds);
/// Waits until the next frame.
Detail::WaitAwaiter NextFrame();
/// Waits `n` frames (at least one).
Detail::WaitAwaiter Frames(int n);
/// Waits until just after the next physics step's FixedUpdate.
Detail::WaitAwaiter NextPhysicsStep();
/// Waits until `predicate` holds, checked once per frame (after Update) starting next frame.
Detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);

/// The scheduler of all running sequences. Main thread only.
class Sequences {
public:
    /// Starts `sequence` for `owner`: runs it until its first wait. Returns its handle.
    static SequenceHandle Start(Sequence sequence, ObjectId owner);
    /// Resumes the sequences whose frame wait is over (called once per frame, after Update).
    static void ResumeFrame();
    /// Resumes the sequences waiting for a physics step (called after each step's FixedUpdate).
    static void ResumePhysicsStep();
    static void Stop(std::uint64_t id);
    /// Ends every sequence owned by `owner`.
    static void StopOwner(ObjectId owner);
    static bool IsRunning(std::uint64_t id);
    static std::size_t RunningCount();

private:
    friend class Sequence;
    struct Entry {
        std::uint64_t id;
        Sequence::Handle top;  // the outermost coroutine of the chain
        ObjectId owner;
        bool stopped = false;
        bool running = false;  // being resumed now (further up the call stack)
    };
    static Sequence::Handle Innermost(Sequence::Handle top);
    static bool Ready(const SequenceWait& wait, bool physicsPass);
    static void Resume(std::size_t index);
    static void Finish(Entry& entry);
    static void Compact();
    struct State;
    static State& S();
};

}  // namespace Vantle::Engine
