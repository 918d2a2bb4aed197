#pragma once
// The tween manager: starts tweens and delayed calls, advances them once a frame (after Update and
// the frame's sequences), and kills them by handle, by target or all at once.
//
// Our own rather than tweeny's tweens: those know nothing of our objects and their lifetimes, of
// the time scale or of kill-by-target. Tweeny supplies the easing curves.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_sequence_handle.h"
#include "engine/tween/value_tween.h"

namespace Vantle::Engine {

/// Static manager of every running tween. Main thread only. A tween starts at the next `Update`
/// after it was made (so one made inside a tween callback starts on the next frame); tweens run in
/// the order they were made, which keeps runs deterministic.
class TweenManager {
public:
    /// Tweens a value from what `getter` returns when the tween starts to `end` over `duration`
    /// seconds. `target` is the object the value belongs to: once it is destroyed the tween ends
    /// silently and the getter and setter are never called again. Supported types: float, Vector2,
    /// Vector3, Quaternion (the short way), Color.
    template <typename T>
    static TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T end, float duration,
                          ObjectId target = {}) {
        auto tween = std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end);
        tween->duration = duration;
        tween->target = target;
        return Add(std::move(tween));
    }
    /// Tweens only the alpha of a colour read and written through `getter` and `setter`.
    static TweenHandle ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter,
                               float endAlpha, float duration, ObjectId target = {});
    /// Calls `callback` once after `seconds` of game time (of real time with `unscaled`).
    static TweenHandle DelayedCall(float seconds, std::function<void()> callback, bool unscaled = false);
    /// A new, empty sequence; fill it through the handle before the next update.
    static TweenSequenceHandle CreateSequence();
    /// Starts a tween of any kind (the transform tweens and new kinds come in here).
    static TweenHandle Add(std::unique_ptr<Tween> tween);

    /// Kills every tween of `target`, those inside sequences too; with `complete` each first jumps
    /// to its end and calls on-complete. Returns how many were killed.
    static int Kill(ObjectId target, bool complete = false);
    /// The same for an object or component; for a `GameObject` its transform's tweens go too, so that
    /// "the tweens of that object" means what it says.
    static int Kill(const Object& target, bool complete = false);
    /// Kills every tween and delayed call, with or without completing them.
    static void KillAll(bool complete = false);
    /// True while a live tween has `target`.
    static bool IsTweening(ObjectId target);
    /// Live tweens and delayed calls outside sequences (not those whose target is gone).
    static int ActiveCount();

    /// The tween of `id`, or null once it has been dropped.
    static Tween* Find(TweenId id);
    /// Takes a tween out of the running list so that a sequence can own it; null (and a log line)
    /// when it is not running on its own.
    static std::unique_ptr<Tween> Adopt(TweenId id);

    /// Advances every tween by this frame's time. Called by the game loop after the frame's
    /// sequences.
    static void Update();

private:
    friend class Tween;
    /// Called by a tween's destructor.
    static void Forget(TweenId id);
};

}  // namespace Vantle::Engine
