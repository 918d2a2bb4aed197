/*
 * Runs timed coroutines by polling: each started one gets an entry in the current world's list,
 * and the frame and physics passes resume those whose wait is over. Awaiters resume nothing
 * themselves; they write a wait record into a promise, and the scheduler reads the record of the
 * innermost coroutine in the entry's chain. Passes address entries by index, so a stopped entry
 * stays in place, marked, until compaction finds no pass or resume active.
 */
#include "engine/sequence/sequence.h"

#include <algorithm>

#include "base/log.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

namespace Vantle::Engine {

void Sequence::promise_type::unhandled_exception() {
    // A failing sequence ends; the error is logged and the game goes on, as with any script error.
    try {
        // Rethrowing recovers the exception's type. Returning normally afterwards takes the
        // coroutine to its final suspend, so a caller awaiting it goes on as if the child had
        // simply ended.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Base::Log::Error(std::string("A timed sequence failed: ") + e.what());
    } catch (...) {
        Base::Log::Error("A timed sequence failed with an unknown error");
    }
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (handle) handle.destroy();
        handle = o.handle;
        o.handle = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle) handle.destroy();
}

// Links the child under the caller so that Innermost finds it, and marks it Continue so that the
// loop in Resume runs it this turn. The caller's Child wait is never ready; the child's final
// suspend replaces it with Continue.
void Sequence::await_suspend(std::coroutine_handle<promise_type> caller) {
    caller.promise().wait = SequenceWait::Of(SequenceWait::Kind::Child);
    caller.promise().child = handle;
    handle.promise().continuation = caller;
    handle.promise().wait = SequenceWait::Of(SequenceWait::Kind::Continue);
}

bool SequenceHandle::IsRunning() const {
    return id != 0 && Sequences::IsRunning(id);
}
void SequenceHandle::Stop() const {
    if (id != 0) Sequences::Stop(id);
}
void SequenceHandle::await_suspend(std::coroutine_handle<Sequence::promise_type> caller) const {
    caller.promise().wait = SequenceWait::Of(SequenceWait::Kind::Handle);
    caller.promise().wait.handle = id;
}

namespace Detail {
void WaitAwaiter::await_suspend(std::coroutine_handle<Sequence::promise_type> h) {
    // Stamped at suspension, not when the wait object was made. Ready compares against it, so even
    // WaitSeconds(0) lasts until a later frame.
    wait.frame = Time::FrameCount();
    h.promise().wait = std::move(wait);
}
}  // namespace Detail

Detail::WaitAwaiter WaitSeconds(double seconds) {
    SequenceWait w = SequenceWait::Of(SequenceWait::Kind::Seconds);
    // The deadline is fixed by this call: at game time 5.0, WaitSeconds(1.5) wakes in the first
    // frame pass at 6.5 or later.
    w.until = Time::GameTime() + seconds;
    return {std::move(w)};
}
Detail::WaitAwaiter WaitSecondsRealtime(double seconds) {
    SequenceWait w = SequenceWait::Of(SequenceWait::Kind::Realtime);
    w.until = Time::RealtimeSinceStartup() + seconds;
    return {std::move(w)};
}
Detail::WaitAwaiter NextFrame() {
    return {SequenceWait::Of(SequenceWait::Kind::NextFrame)};
}
Detail::WaitAwaiter Frames(int n) {
    SequenceWait w = SequenceWait::Of(SequenceWait::Kind::Frames);
    w.frames = std::max(1, n);
    return {std::move(w)};
}
Detail::WaitAwaiter NextPhysicsStep() {
    return {SequenceWait::Of(SequenceWait::Kind::PhysicsStep)};
}
Detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    SequenceWait w = SequenceWait::Of(SequenceWait::Kind::Until);
    w.predicate = std::move(predicate);
    return {std::move(w)};
}

// Every running sequence of the world; the world's end ends them all.
struct Sequences::State : WorldPartState {
    static constexpr WorldPart Part = WorldPart::Sequences;
    std::vector<Entry> entries;
    std::uint64_t nextId = 1;
    int passDepth = 0;

    void Teardown() override {
        // Destroying a coroutine that is not suspended is undefined, so entries being resumed are
        // passed over.
        for (Entry& e : entries)
            if (!e.running) Finish(e);
        std::erase_if(entries, [](const Entry& e) { return !e.running; });
    }
};

Sequences::State& Sequences::S() {
    return World::Current().Get<State>();
}

SequenceHandle Sequences::Start(Sequence sequence, ObjectId owner) {
    // Taking the handle out of the parameter keeps its destructor from destroying the coroutine.
    // An empty sequence gives id 0, which never counts as running; real ids start at 1.
    Sequence::Handle h = sequence.Release();
    if (!h) return {};
    std::uint64_t id = S().nextId++;
    S().entries.push_back({id, h, owner});
    Resume(S().entries.size() - 1);
    return SequenceHandle(id);
}

Sequence::Handle Sequences::Innermost(Sequence::Handle top) {
    while (top.promise().child) top = top.promise().child;
    return top;
}

bool Sequences::Ready(const SequenceWait& w, bool physicsPass) {
    using K = SequenceWait::Kind;
    if (physicsPass) return w.kind == K::PhysicsStep;
    switch (w.kind) {
        case K::None:
        case K::Continue:
            return true;
        case K::Seconds:
            return Time::FrameCount() > w.frame && Time::GameTime() >= w.until;
        case K::Realtime:
            return Time::FrameCount() > w.frame && Time::RealtimeSinceStartup() >= w.until;
        case K::NextFrame:
            return Time::FrameCount() > w.frame;
        case K::Frames:
            // A wait of 3 frames begun in frame 10 is ready in frame 13.
            return Time::FrameCount() >= w.frame + w.frames;
        case K::Until:
            return Time::FrameCount() > w.frame && w.predicate && w.predicate();
        case K::Handle:
            // An id no longer listed counts as ended. With no frame check, a waiter placed after
            // the sequence it awaits can go on in the same pass.
            return !IsRunning(w.handle);
        case K::PhysicsStep:
        case K::Child:
            return false;
    }
    return false;
}

void Sequences::Resume(std::size_t index) {
    std::uint64_t id = S().entries[index].id;
    Sequence::Handle target = Innermost(S().entries[index].top);
    S().entries[index].running = true;
    target.resume();
    // A child just awaited, or a caller whose child just ended, goes on in this same turn. Entries
    // may have grown during a resume; the index of this one has not changed.
    for (;;) {
        // Looked up anew each round, because a sequence started during the resume may have made
        // the vector reallocate.
        const Entry& now = S().entries[index];
        if (now.id != id || now.stopped || now.top.done()) break;
        Sequence::Handle next = Innermost(now.top);
        if (next.promise().wait.kind != SequenceWait::Kind::Continue) break;
        // Cleared first, so that a coroutine suspending without writing a wait record is left at
        // None for the next frame pass instead of being resumed here endlessly.
        next.promise().wait = {};
        next.resume();
    }
    Entry& e = S().entries[index];
    e.running = false;
    if (e.id == id && (e.stopped || e.top.done())) Finish(e);
}

// Destroying the outermost frame also destroys the Sequence objects kept in it, and their
// destructors destroy the awaited children.
void Sequences::Finish(Entry& e) {
    if (e.top) e.top.destroy();
    e.top = {};
    e.stopped = true;
}

void Sequences::ResumeFrame() {
    ++S().passDepth;
    std::size_t count = S().entries.size();  // sequences started during the pass wait for the next one
    for (std::size_t i = 0; i < count; ++i) {
        // A stopped entry may have an empty top, so it must be skipped before Innermost reads the
        // promise.
        if (S().entries[i].stopped || S().entries[i].running) continue;
        if (Ready(Innermost(S().entries[i].top).promise().wait, false)) Resume(i);
    }
    --S().passDepth;
    Compact();
}

void Sequences::ResumePhysicsStep() {
    ++S().passDepth;
    std::size_t count = S().entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (S().entries[i].stopped || S().entries[i].running) continue;
        if (Ready(Innermost(S().entries[i].top).promise().wait, true)) Resume(i);
    }
    --S().passDepth;
    Compact();
}

void Sequences::Compact() {
    // A pass run from inside a sequence erases nothing, since the outer pass still walks the list
    // by index.
    if (S().passDepth > 0) return;
    for (const Entry& e : S().entries)
        if (e.running) return;  // a sequence further up the stack still uses its index
    std::erase_if(S().entries, [](const Entry& e) { return e.stopped; });
}

void Sequences::Stop(std::uint64_t id) {
    for (Entry& e : S().entries) {
        if (e.id != id || e.stopped) continue;
        e.stopped = true;
        if (!e.running) Finish(e);  // a running one is destroyed when its resume returns
        return;
    }
}

void Sequences::StopOwner(ObjectId owner) {
    for (Entry& e : S().entries) {
        if (e.owner != owner || e.stopped) continue;
        e.stopped = true;
        if (!e.running) Finish(e);
    }
}

// A sequence stopped during its own resume already reports false, although its code runs on to the
// next suspension.
bool Sequences::IsRunning(std::uint64_t id) {
    for (const Entry& e : S().entries)
        if (e.id == id) return !e.stopped;
    return false;
}

std::size_t Sequences::RunningCount() {
    return static_cast<std::size_t>(
        std::count_if(S().entries.begin(), S().entries.end(), [](const Entry& e) { return !e.stopped; }));
}

}  // namespace Vantle::Engine
