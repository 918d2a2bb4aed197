/*
 * Each call looks the tween up afresh by its stored id, so the handle keeps no pointer that could
 * dangle once the manager drops the tween. The setters share one helper that writes a field of the
 * tween if it is still found, and otherwise does nothing.
 */
#include "engine/tween/tween_handle.h"

#include <utility>

#include "engine/tween/tween_manager.h"

namespace Vantle::Engine {

Tween* TweenHandle::Get() const {
    return TweenManager::Find(id);
}

// A dead tween can still be found until the manager sweeps it, so being found is not enough.
bool TweenHandle::IsActive() const {
    const Tween* t = Get();
    return t && !t->Dead();
}

void TweenHandle::Kill(bool complete) const {
    Tween* t = Get();
    if (!t) return;
    if (complete) {
        t->Complete();
    } else {
        t->Kill();
    }
}

namespace {
template <typename F>
const TweenHandle& With(const TweenHandle& h, F&& set) {
    // The setters' lambdas capture by reference, which holds because `set` runs here, before their
    // parameters go out of scope.
    if (Tween* t = h.Get()) set(*t);
    return h;
}
}  // namespace

const TweenHandle& TweenHandle::SetEase(Ease ease) const {
    return With(*this, [&](Tween& t) { t.ease = ease; });
}
const TweenHandle& TweenHandle::SetLoops(int count, LoopType type) const {
    return With(*this, [&](Tween& t) {
        // Any negative count becomes -1, so -5 loops for ever; 0 is stored as given.
        t.loops = count < 0 ? -1 : count;
        t.loopType = type;
    });
}
const TweenHandle& TweenHandle::SetDelay(float seconds) const {
    // A negative or NaN delay fails the comparison and becomes 0.
    return With(*this, [&](Tween& t) { t.delay = seconds > 0 ? seconds : 0; });
}
const TweenHandle& TweenHandle::SetUpdate(bool unscaled) const {
    return With(*this, [&](Tween& t) { t.unscaled = unscaled; });
}
const TweenHandle& TweenHandle::SetRelative(bool relative) const {
    return With(*this, [&](Tween& t) { t.relative = relative; });
}
const TweenHandle& TweenHandle::From() const {
    return With(*this, [&](Tween& t) { t.from = true; });
}
const TweenHandle& TweenHandle::SetTarget(ObjectId target) const {
    return With(*this, [&](Tween& t) { t.target = target; });
}
const TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) const {
    return With(*this, [&](Tween& t) { t.onComplete = std::move(callback); });
}
const TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) const {
    return With(*this, [&](Tween& t) { t.onUpdate = std::move(callback); });
}
const TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) const {
    return With(*this, [&](Tween& t) { t.onStepComplete = std::move(callback); });
}

}  // namespace Vantle::Engine
