#pragma once
#include "engine/math/vector3.h"

namespace Vantle::Engine {

/// Moves `current` towards `target` on a critically damped spring (the closed form of Game
/// Programming Gems 4, 1.10): no overshoot, settles in about `smoothTime` seconds. `velocity` is the
/// spring's state, kept by the caller between calls. A `smoothTime` of 0 jumps to the target; a step
/// `dt` of 0 stays put.
inline Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float dt) {
    if (smoothTime <= 0 || dt <= 0) {
        velocity = {};
        return smoothTime <= 0 ? target : current;
    }
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 change = current - target;
    const Vector3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    return target + (change + temp) * decay;
}

}  // namespace Vantle::Engine
