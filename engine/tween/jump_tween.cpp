#include "engine/tween/jump_tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/tween/value_tween.h"

namespace Vantle::Engine {

JumpTween::JumpTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                     float height, int count, Vector3 up)
    : getter(std::move(getter)),
      setter(std::move(setter)),
      end(end),
      height(height),
      count(std::max(count, 1)),
      up(up.Normalized()) {}

void JumpTween::Capture() {
    start = getter();
    if (relative) end = start + end;
}

void JumpTween::Apply(float eased, int incrementalLoop) {
    const Vector3 base = TweenLerp(start, end, eased + static_cast<float>(incrementalLoop));
    // The hops follow the eased progress too, so the path in space is the same for every ease.
    const float hops = eased * static_cast<float>(count);
    const float f = hops - std::floor(hops);
    setter(f == 0 ? base : base + up * (height * 4.0f * f * (1.0f - f)));
}

}  // namespace Vantle::Engine
