#pragma once
// One running animation: its timing (delay, duration, loops), its ease, its callbacks and its
// target. The manager advances it; kinds derived from it say what is read at the start and what is
// written at each progress. A plain `Tween` with no duration is a delayed call.
// Ours rather than tweeny's tween, which knows nothing of our objects, their ids or the time scale.
#include <cstdint>
#include <functional>

#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace Vantle::Engine {

/// What a tween does when one loop ends and another begins.
enum class LoopType {
    Restart,      // from the start values again
    Yoyo,         // backwards on every second loop
    Incremental,  // each loop goes on from where the previous ended, by the same change
};

/// The identity of a tween in the manager; a serial that is never reused tells a finished one apart.
struct TweenId {
    std::uint32_t index = 0;
    std::uint64_t serial = 0;
    constexpr bool operator==(const TweenId&) const = default;
};

/// Base of every tween kind. Time is counted from the moment the tween is first advanced, delay
/// included.
class Tween {
public:
    Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween();

    /// Settings, normally set through `TweenHandle` before the first update.
    float duration = 0;
    float delay = 0;
    /// Number of loops; -1 loops for ever.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    /// Advanced by unscaled time (ignores the time scale).
    bool unscaled = false;
    /// The end value is an offset from the start value.
    bool relative = false;
    /// Plays from the given value to the current one.
    bool from = false;
    /// The object the tween animates; when it is destroyed the tween ends without callbacks.
    ObjectId target;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;

    TweenId Id() const { return id; }
    /// True once the delay has passed and the start values were read.
    bool Started() const { return started; }
    bool Completed() const { return completed; }
    /// Killed or completed: the manager drops it at its next update.
    bool Dead() const { return dead; }
    /// True when the target was set and is gone.
    bool TargetLost() const { return !target.IsNone() && !ObjectRegistry::Find(target); }
    /// Time since the tween first ran, delay included.
    double Position() const { return position; }
    /// Delay plus all loops; one loop's worth for a tween that loops for ever.
    double TotalTime() const;
    /// Delay plus all loops; infinite for a tween that loops for ever.
    double EndTime() const;

    /// Moves the tween to time `to` (delay included): reads the start values when the delay first
    /// passes, writes the values of that time, and with `fireCallbacks` calls on-update, on-step-
    /// complete and on-complete as they are reached.
    void Goto(double to, bool fireCallbacks);
    /// Jumps to the end (the end of the current loop for a tween that loops for ever), calls its
    /// callbacks and marks it dead. Nothing for a dead tween; no callbacks when its target is gone.
    void Complete();
    /// Marks the tween dead without writing anything.
    void Kill() { dead = true; }

protected:
    /// Reads the start values (called once, when the delay has passed).
    virtual void Capture() {}
    /// Writes the values for an eased progress in loop `incrementalLoop` (0 unless incremental).
    virtual void Apply(float eased, int incrementalLoop) {
        (void)eased;
        (void)incrementalLoop;
    }
    /// Shows a linear progress `u` of loop `loop`, played backwards when `reversed`. The default
    /// eases `u` and calls `Apply`; a sequence maps it onto its timeline instead.
    virtual void Render(float u, int loop, bool reversed);

private:
    friend class TweenManager;
    TweenId id;
    double position = 0;
    bool started = false;
    bool completed = false;
    bool dead = false;
};

}  // namespace Vantle::Engine
