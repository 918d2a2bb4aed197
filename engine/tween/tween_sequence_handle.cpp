/*
 * Fills a sequence's timeline through its handle. Each call first resolves the handle to a live
 * sequence that has not started, then moves the given tween out of the manager's running list into
 * it, so the tween has one owner at a time. When the sequence can't be changed, the call does
 * nothing and the tween stays with the manager. Each call returns the same handle, so calls chain.
 */
#include "engine/tween/tween_sequence_handle.h"

#include <utility>

#include "base/log.h"
#include "engine/tween/sequence_tween.h"
#include "engine/tween/tween_manager.h"

namespace Vantle::Engine {

// The cast gives null both for a dropped id and for a tween of another kind. Those cases and a
// dead sequence are passed over silently; only a started one is logged.
SequenceTween* TweenSequenceHandle::Building() const {
    auto* s = dynamic_cast<SequenceTween*>(Get());
    if (!s || s->Dead()) return nullptr;
    if (s->Started()) {
        Base::Log::Error("A tween sequence was changed after it started; build it before its first update.");
        return nullptr;
    }
    return s;
}

const TweenSequenceHandle& TweenSequenceHandle::Append(const TweenHandle& tween) const {
    // The ids are compared before Adopt, which would otherwise take the sequence itself off the
    // running list and hand it to itself.
    if (SequenceTween* s = Building())
        if (tween.Id() != Id()) s->Append(TweenManager::Adopt(tween.Id()));
    return *this;
}

const TweenSequenceHandle& TweenSequenceHandle::Join(const TweenHandle& tween) const {
    if (SequenceTween* s = Building())
        if (tween.Id() != Id()) s->Join(TweenManager::Adopt(tween.Id()));
    return *this;
}

const TweenSequenceHandle& TweenSequenceHandle::Insert(float seconds, const TweenHandle& tween) const {
    if (SequenceTween* s = Building())
        if (tween.Id() != Id()) s->Insert(seconds, TweenManager::Adopt(tween.Id()));
    return *this;
}

const TweenSequenceHandle& TweenSequenceHandle::AppendInterval(float seconds) const {
    if (SequenceTween* s = Building()) s->AppendInterval(seconds);
    return *this;
}

// Without a sequence to take it, the callback is destroyed uncalled.
const TweenSequenceHandle& TweenSequenceHandle::AppendCallback(std::function<void()> callback) const {
    if (SequenceTween* s = Building()) s->AppendCallback(std::move(callback));
    return *this;
}

const TweenSequenceHandle& TweenSequenceHandle::InsertCallback(float seconds,
                                                               std::function<void()> callback) const {
    if (SequenceTween* s = Building()) s->InsertCallback(seconds, std::move(callback));
    return *this;
}

}  // namespace Vantle::Engine
