#pragma once
// A tween of one value of any supported type, read and written through a getter and a setter. The
// colour, alpha, fill, size and position tweens of the interface and the move and scale tweens of
// transforms are all this one kind.
// Built on our `Tween` (see tween.h); the easing of the progress is tweeny's.
#include <functional>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"

namespace Vantle::Engine {

/// Interpolation of tweened values, `t` not clamped (overshooting eases and incremental loops go
/// beyond 1). At t == 1 the end value is returned as it is, so that a tween ends exactly on it.
inline float TweenLerp(float a, float b, float t) {
    return t == 1 ? b : a + (b - a) * t;
}
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) {
    return t == 1 ? b : a + (b - a) * t;
}
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) {
    return t == 1 ? b : a + (b - a) * t;
}
inline Color TweenLerp(Color a, Color b, float t) {
    if (t == 1) return b;
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Quaternion TweenLerp(Quaternion a, Quaternion b, float t) {
    return t == 1 ? b : Quaternion::SlerpUnclamped(a, b, t);
}

/// The value `offset` added to `base` (relative tweens); rotations compose.
inline float TweenAdd(float base, float offset) {
    return base + offset;
}
inline Vector2 TweenAdd(Vector2 base, Vector2 offset) {
    return base + offset;
}
inline Vector3 TweenAdd(Vector3 base, Vector3 offset) {
    return base + offset;
}
inline Color TweenAdd(Color base, Color offset) {
    return {base.r + offset.r, base.g + offset.g, base.b + offset.b, base.a + offset.a};
}
inline Quaternion TweenAdd(Quaternion base, Quaternion offset) {
    return base * offset;
}

/// Tweens a value of type T from what `getter` returns at the start to `end`.
template <typename T>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter(std::move(getter)), setter(std::move(setter)), end(end) {}

protected:
    void Capture() override {
        const T current = getter();
        if (from) {
            start = relative ? TweenAdd(current, end) : end;
            end = current;
        } else {
            start = current;
            if (relative) end = TweenAdd(current, end);
        }
    }
    void Apply(float eased, int incrementalLoop) override {
        setter(TweenLerp(start, end, eased + static_cast<float>(incrementalLoop)));
    }

private:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T start{};
    T end;
};

}  // namespace Vantle::Engine
