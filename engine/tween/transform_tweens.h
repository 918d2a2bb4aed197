#pragma once
// The tweens of a transform's pose: move, rotate, look at, scale, jump and path. Each has the
// transform as its target, so killing by the transform stops them and destroying its object ends
// them silently.
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/transform.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/rotate_tween.h"
#include "engine/tween/tween_handle.h"

namespace Vantle::Engine {

/// Starts tweens on transforms. Every tween reads its start pose when it starts (after its delay).
class TransformTweens {
public:
    /// Moves the world position to `end`.
    static TweenHandle Move(Transform& transform, Vector3 end, float duration);
    /// Moves the local position to `end`.
    static TweenHandle LocalMove(Transform& transform, Vector3 end, float duration);
    /// Turns the world rotation to the Euler angles `end` (degrees) in the given mode.
    static TweenHandle Rotate(Transform& transform, Vector3 end, float duration,
                              RotateMode mode = RotateMode::Fast);
    /// Turns the local rotation to the Euler angles `end` (degrees) in the given mode.
    static TweenHandle LocalRotate(Transform& transform, Vector3 end, float duration,
                                   RotateMode mode = RotateMode::Fast);
    /// Turns the world rotation so that forward points at `towards` (taken when the tween starts).
    static TweenHandle LookAt(Transform& transform, Vector3 towards, float duration,
                              Vector3 up = Vector3::Up());
    /// Scales the local scale to `end`.
    static TweenHandle Scale(Transform& transform, Vector3 end, float duration);
    static TweenHandle Scale(Transform& transform, float end, float duration) {
        return Scale(transform, Vector3{end, end, end}, duration);
    }
    /// Jumps the world position to `end` in `count` hops of `height`, landing exactly on `end`.
    static TweenHandle Jump(Transform& transform, Vector3 end, float height, int count, float duration);
    /// Jumps the local position to `end` in `count` hops of `height`.
    static TweenHandle LocalJump(Transform& transform, Vector3 end, float height, int count, float duration);
    /// Moves along a Catmull-Rom path from the current position through `waypoints` at constant
    /// speed (local position and way points with `settings.local`).
    static TweenHandle Path(Transform& transform, std::vector<Vector3> waypoints, float duration,
                            PathSettings settings = {});
};

}  // namespace Vantle::Engine
