/*
 * Builds the getter and setter through which a tween reads and writes one transform, then hands
 * the tween to the manager under that transform's id. Positions and scale go through
 * `TweenManager::To`, while turns, jumps and paths create their own tween class and go through
 * `Start`. The lambdas run long after these functions return, so they hold a plain pointer to the
 * transform by value and depend on the target id to stop them once it is gone.
 */
#include "engine/tween/transform_tweens.h"

#include <memory>
#include <utility>

#include "engine/tween/jump_tween.h"
#include "engine/tween/tween_manager.h"

namespace Vantle::Engine {
namespace {
// The transform is only touched while it is alive: every tween here has it as its target, and the
// manager checks the target before each step.
TweenHandle Start(std::unique_ptr<Tween> tween, Transform& transform, float duration) {
    // Duration and target are set before `Add`, because ownership passes to the manager there and
    // `tween` can no longer be used.
    tween->duration = duration;
    tween->target = transform.Id();
    return TweenManager::Add(std::move(tween));
}

// `local` selects the getter and the setter together, so the start rotation is read in the same
// space the result is written in. For `LocalAxisAdd`, `end` is the amount to add rather than a
// final rotation.
TweenHandle Turn(Transform& transform, bool local, Vector3 end, float duration, RotateMode mode) {
    Transform* t = &transform;
    std::function<Quaternion()> get = [t, local] { return local ? t->LocalRotation() : t->Rotation(); };
    std::function<void(Quaternion)> set = [t, local](Quaternion q) {
        local ? t->SetLocalRotation(q) : t->SetRotation(q);
    };
    return Start(std::make_unique<RotateTween>(std::move(get), std::move(set), end, mode), transform,
                 duration);
}

// The hop direction is left at `JumpTween`'s default up. In local space that offset is added to
// the local position, so the hops rise along the parent's up axis. A count below 1 becomes one
// hop.
TweenHandle Hop(Transform& transform, bool local, Vector3 end, float height, int count, float duration) {
    Transform* t = &transform;
    std::function<Vector3()> get = [t, local] { return local ? t->LocalPosition() : t->Position(); };
    std::function<void(Vector3)> set = [t, local](Vector3 p) {
        local ? t->SetLocalPosition(p) : t->SetPosition(p);
    };
    return Start(std::make_unique<JumpTween>(std::move(get), std::move(set), end, height, count), transform,
                 duration);
}
}  // namespace

TweenHandle TransformTweens::Move(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return TweenManager::To<Vector3>([t] { return t->Position(); }, [t](Vector3 p) { t->SetPosition(p); },
                                     end, duration, t->Id());
}

TweenHandle TransformTweens::LocalMove(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return TweenManager::To<Vector3>([t] { return t->LocalPosition(); },
                                     [t](Vector3 p) { t->SetLocalPosition(p); }, end, duration, t->Id());
}

TweenHandle TransformTweens::Rotate(Transform& transform, Vector3 end, float duration, RotateMode mode) {
    return Turn(transform, false, end, duration, mode);
}

TweenHandle TransformTweens::LocalRotate(Transform& transform, Vector3 end, float duration, RotateMode mode) {
    return Turn(transform, true, end, duration, mode);
}

TweenHandle TransformTweens::LookAt(Transform& transform, Vector3 towards, float duration, Vector3 up) {
    Transform* t = &transform;
    // Called from `RotateTween::Capture`, so the object's position after any delay decides the
    // direction. The result is then fixed: moving the object during the turn does not re-aim it.
    // The limit is on the squared distance, so a point closer than about 0.00001 units counts as
    // the object's own position.
    auto end = [t, towards, up] {
        const Vector3 direction = towards - t->Position();
        // Looking at its own position: stay as it is.
        return direction.SqrMagnitude() > 1e-10f ? Quaternion::LookRotation(direction, up) : t->Rotation();
    };
    // This constructor takes no mode; `RotateTween` checks `endAtStart` first and blends the two
    // rotations directly.
    return Start(std::make_unique<RotateTween>([t] { return t->Rotation(); },
                                               [t](Quaternion q) { t->SetRotation(q); }, end),
                 transform, duration);
}

TweenHandle TransformTweens::Scale(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return TweenManager::To<Vector3>([t] { return t->LocalScale(); }, [t](Vector3 s) { t->SetLocalScale(s); },
                                     end, duration, t->Id());
}

TweenHandle TransformTweens::Jump(Transform& transform, Vector3 end, float height, int count,
                                  float duration) {
    return Hop(transform, false, end, height, count, duration);
}

TweenHandle TransformTweens::LocalJump(Transform& transform, Vector3 end, float height, int count,
                                       float duration) {
    return Hop(transform, true, end, height, count, duration);
}

TweenHandle TransformTweens::Path(Transform& transform, std::vector<Vector3> waypoints, float duration,
                                  PathSettings settings) {
    Transform* t = &transform;
    const bool local = settings.local;
    // `PathTween` puts this position in front of the way points, so they must be in the same space
    // as the one chosen here.
    std::function<Vector3()> get = [t, local] { return local ? t->LocalPosition() : t->Position(); };
    std::function<void(Vector3)> set = [t, local](Vector3 p) {
        local ? t->SetLocalPosition(p) : t->SetPosition(p);
    };
    // Follows `local` as well, since the facing is computed from the difference of two path points
    // and so belongs to the path's space. `PathTween` calls it only when `lookAhead` is above 0.
    std::function<void(Quaternion)> turn = [t, local](Quaternion q) {
        local ? t->SetLocalRotation(q) : t->SetRotation(q);
    };
    return Start(std::make_unique<PathTween>(std::move(get), std::move(set), std::move(turn),
                                             std::move(waypoints), settings),
                 transform, duration);
}

}  // namespace Vantle::Engine
