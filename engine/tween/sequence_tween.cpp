#include "engine/tween/sequence_tween.h"

#include <algorithm>

#include "base/log.h"

namespace Vantle::Engine {
namespace {
// The timeline time comes from float progress: a callback within this of the time shown is due.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

SequenceTween::SequenceTween() {
    ease = Ease::Linear;
}

SequenceTween::~SequenceTween() = default;

void SequenceTween::Append(std::unique_ptr<Tween> child) {
    Place(timelineEnd, std::move(child));
}

void SequenceTween::Join(std::unique_ptr<Tween> child) {
    Place(lastStart, std::move(child));
}

void SequenceTween::Insert(double at, std::unique_ptr<Tween> child) {
    Place(std::max(at, 0.0), std::move(child));
}

void SequenceTween::AppendInterval(float seconds) {
    timelineEnd += std::max(seconds, 0.0f);
    duration = static_cast<float>(timelineEnd);
}

void SequenceTween::AppendCallback(std::function<void()> callback) {
    InsertCallback(timelineEnd, std::move(callback));
}

void SequenceTween::InsertCallback(double at, std::function<void()> callback) {
    at = std::max(at, 0.0);
    entries.push_back({at, nullptr, std::move(callback)});
    timelineEnd = std::max(timelineEnd, at);
    duration = static_cast<float>(timelineEnd);
}

void SequenceTween::Place(double at, std::unique_ptr<Tween> child) {
    if (!child) return;
    if (child->loops < 0) {
        Base::Log::Warning(
            "A tween that loops for ever was put in a sequence; it plays one loop there. Loop the "
            "sequence instead.");
        child->loops = 1;
    }
    lastStart = at;
    timelineEnd = std::max(timelineEnd, at + child->TotalTime());
    duration = static_cast<float>(timelineEnd);
    entries.push_back({at, std::move(child), nullptr});
}

void SequenceTween::Render(float u, int loop, bool reversed) {
    if (loop != shownLoop) {
        if (shownLoop >= 0 && !reversed) {
            // A new forward loop: a restart first puts every child back to its start, and the
            // callbacks at time zero are due again.
            if (loopType != LoopType::Yoyo) Rewind();
            shownTime = -1;
        }
        shownLoop = loop;
    }
    Seek(EaseValue(ease, reversed ? 1 - u : u) * static_cast<double>(duration));
}

void SequenceTween::Seek(double time) {
    const bool forward = time >= shownTime;
    const double previous = shownTime;
    shownTime = time;
    // Children are fixed once the sequence runs; callbacks may kill them, which only marks them.
    const std::size_t n = entries.size();
    for (std::size_t k = 0; k < n; ++k) {
        Entry& e = entries[forward ? k : n - 1 - k];
        if (e.tween) {
            SeekChild(*e.tween, time - e.at, forward);
        } else if (forward && e.callback && e.at > previous + kTimeEpsilon && e.at <= time + kTimeEpsilon) {
            e.callback();
        }
    }
}

void SequenceTween::SeekChild(Tween& child, double local, bool forward) {
    if (child.Dead()) return;
    if (child.TargetLost()) {
        child.Kill();  // its target is gone: it ends silently, the rest plays on
        return;
    }
    if (!child.Started() && local < child.delay) return;
    const double to = std::clamp(local, 0.0, child.TotalTime());
    // Already showing that time (it ended earlier in the timeline): nothing to write or call.
    if (child.Started() && child.Position() == to) return;
    child.Goto(to, forward);
}

void SequenceTween::Rewind() {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->tween && it->tween->Started() && !it->tween->Dead() && !it->tween->TargetLost())
            it->tween->Goto(0, false);
}

}  // namespace Vantle::Engine
