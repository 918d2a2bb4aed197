#pragma once
// A timeline of tweens and callbacks played as one tween: it has the loops, delay, callbacks and
// time mode of any tween, and its children follow its time.
// Ours: tweeny chains the points of one value, not tweens of different objects with callbacks.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace Vantle::Engine {

/// A sequence of tweens. Children read their start values when the timeline first reaches them;
/// a restarting loop plays them again from those values. Incremental loops play as restarts. The
/// sequence's ease (linear unless set) shapes the timeline itself.
class SequenceTween final : public Tween {
public:
    SequenceTween();
    ~SequenceTween() override;

    /// Places `child` at the end of the timeline.
    void Append(std::unique_ptr<Tween> child);
    /// Places `child` at the start time of the last child placed.
    void Join(std::unique_ptr<Tween> child);
    /// Places `child` at `at` seconds into the timeline.
    void Insert(double at, std::unique_ptr<Tween> child);
    /// Lengthens the timeline by `seconds` of nothing.
    void AppendInterval(float seconds);
    /// Calls `callback` when the timeline reaches its current end.
    void AppendCallback(std::function<void()> callback);
    /// Calls `callback` when the timeline reaches `at`.
    void InsertCallback(double at, std::function<void()> callback);

protected:
    void Render(float u, int loop, bool reversed) override;

private:
    struct Entry {
        double at = 0;
        std::unique_ptr<Tween> tween;    // or
        std::function<void()> callback;  // called when passed going forwards
    };
    void Place(double at, std::unique_ptr<Tween> child);
    void Seek(double time);
    void SeekChild(Tween& child, double local, bool forward);
    void Rewind();

    std::vector<Entry> entries;
    double lastStart = 0;
    double timelineEnd = 0;
    double shownTime = -1;  // timeline time last shown; -1 before the first
    int shownLoop = -1;
};

}  // namespace Vantle::Engine
