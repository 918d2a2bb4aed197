#pragma once
// The handle of a tween sequence: builds its timeline from tweens started elsewhere.
#include <functional>

#include "engine/tween/tween_handle.h"

namespace Vantle::Engine {

class SequenceTween;

/// A handle to a sequence made by `TweenManager::CreateSequence`. A tween put into a sequence stops
/// running on its own and follows the sequence's time; its own handle stays valid. The timeline is
/// built before the sequence's first update; later additions are refused with a log line. A tween's
/// delay and loops are read when it is placed, so set them first.
class TweenSequenceHandle : public TweenHandle {
public:
    TweenSequenceHandle() = default;
    explicit TweenSequenceHandle(TweenId id) : TweenHandle(id) {}

    /// Places `tween` at the end of the timeline.
    const TweenSequenceHandle& Append(const TweenHandle& tween) const;
    /// Places `tween` at the start time of the tween placed last, to run alongside it.
    const TweenSequenceHandle& Join(const TweenHandle& tween) const;
    /// Places `tween` at `seconds` into the timeline.
    const TweenSequenceHandle& Insert(float seconds, const TweenHandle& tween) const;
    /// Lengthens the timeline by `seconds` of nothing.
    const TweenSequenceHandle& AppendInterval(float seconds) const;
    /// Calls `callback` when the timeline reaches its current end.
    const TweenSequenceHandle& AppendCallback(std::function<void()> callback) const;
    /// Calls `callback` when the timeline reaches `seconds`.
    const TweenSequenceHandle& InsertCallback(float seconds, std::function<void()> callback) const;

private:
    SequenceTween* Building() const;
};

}  // namespace Vantle::Engine
