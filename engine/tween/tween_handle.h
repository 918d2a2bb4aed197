#pragma once
// What code keeps of a tween it started: a weak handle that tests inactive once the tween has
// ended, been killed or been dropped, and that sets the tween up while it is fresh.
// Ours, because the tweens are (see tween_manager.h).
#include <functional>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Vantle::Engine {

/// A handle to a tween. Setters return the handle for chaining and do nothing once the tween is gone.
/// Settings of timing (delay, loops) are meant to be given before the first update.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : id(id) {}

    /// The tween, or null once it has been dropped by the manager.
    Tween* Get() const;
    /// The tween exists and has neither ended nor been killed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    TweenId Id() const { return id; }

    /// Stops the tween where it is; with `complete` it first jumps to its end and calls on-complete.
    void Kill(bool complete = false) const;
    /// Jumps to the end and calls on-complete (the same as `Kill(true)`).
    void Complete() const { Kill(true); }

    const TweenHandle& SetEase(Ease ease) const;
    /// `count` loops (-1 for ever) of the given kind.
    const TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart) const;
    const TweenHandle& SetDelay(float seconds) const;
    /// With `unscaled` true the tween runs on unscaled time, unaffected by the time scale.
    const TweenHandle& SetUpdate(bool unscaled) const;
    /// The end value is an offset from the value at the start.
    const TweenHandle& SetRelative(bool relative = true) const;
    /// Plays from the given end value to the value at the start instead.
    const TweenHandle& From() const;
    /// The object the tween belongs to: kill-by-target finds it, and it ends silently with it.
    const TweenHandle& SetTarget(ObjectId target) const;
    /// Called once when the last loop ends (also on `Complete`).
    const TweenHandle& OnComplete(std::function<void()> callback) const;
    /// Called after every update that wrote values.
    const TweenHandle& OnUpdate(std::function<void()> callback) const;
    /// Called at the end of every loop.
    const TweenHandle& OnStepComplete(std::function<void()> callback) const;

    bool operator==(const TweenHandle&) const = default;

private:
    TweenId id;
};

}  // namespace Vantle::Engine
