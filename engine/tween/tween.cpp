#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/tween_manager.h"

namespace Vantle::Engine {
namespace {
// Frame times are sums of float deltas: a tween whose time is within this of a loop's end has
// reached it, so that 60 frames of 1/60 s end a one-second tween.
constexpr double kTweenTimeEpsilon = 1e-5;
}  // namespace

Tween::~Tween() {
    TweenManager::Forget(id);
}

double Tween::TotalTime() const {
    return delay + static_cast<double>(duration) * std::max(loops, 1);
}

double Tween::EndTime() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : TotalTime();
}

void Tween::Goto(double to, bool fireCallbacks) {
    const double previous = position;
    position = to;
    if (to < delay) {
        // Before its delay: only a sequence playing backwards gets here after the start.
        if (started) Render(0, 0, false);
        completed = false;
        return;
    }
    if (!started) {
        started = true;
        Capture();
    }
    const double t = to - delay;
    const double end = EndTime() - delay;
    const bool done = duration <= 0 || t >= end - kTweenTimeEpsilon;
    int loop;
    float u;
    if (duration <= 0) {
        loop = std::max(loops, 1) - 1;
        u = 1;
    } else if (done) {
        loop = loops - 1;
        u = 1;
    } else {
        loop = static_cast<int>(std::floor((t + kTweenTimeEpsilon) / duration));
        u = static_cast<float>(std::clamp((t - loop * static_cast<double>(duration)) / duration, 0.0, 1.0));
    }
    Render(u, loop, loopType == LoopType::Yoyo && loop % 2 == 1);
    if (!done) completed = false;
    if (!fireCallbacks) {
        completed = completed || done;
        return;
    }
    if (onUpdate) onUpdate();
    if (onStepComplete && duration > 0) {
        // Loops whose end lies in (previous, to]; a long frame may end several.
        const double before = std::max(previous - delay, 0.0);
        int endedBefore = static_cast<int>(std::floor((before + kTweenTimeEpsilon) / duration));
        int endedNow =
            done ? std::max(loops, 1) : static_cast<int>(std::floor((t + kTweenTimeEpsilon) / duration));
        for (int i = endedBefore; i < endedNow && !TargetLost(); ++i) onStepComplete();
    }
    if (done && !completed) {
        completed = true;
        if (onComplete) onComplete();
    }
}

void Tween::Complete() {
    if (dead) return;
    dead = true;
    if (TargetLost()) return;
    double end = EndTime();
    if (loops < 0) {
        // For ever: the end of the loop under way.
        const double t = std::max(position - delay, 0.0);
        const double loopsDone = duration > 0 ? std::floor(t / duration) + 1 : 1;
        end = delay + loopsDone * duration;
        loops = static_cast<int>(loopsDone);  // so that Goto sees this as the last loop
    }
    Goto(end, true);
}

void Tween::Render(float u, int loop, bool reversed) {
    const float eased = EaseValue(ease, reversed ? 1 - u : u);
    Apply(eased, loopType == LoopType::Incremental ? loop : 0);
}

}  // namespace Vantle::Engine
