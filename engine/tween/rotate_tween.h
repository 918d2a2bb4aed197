#pragma once
// Rotation tweens of a transform: to Euler angles the short way, through the full angle, by an
// amount added about the object's own axes, or towards a point (look at).
// Ours: tweeny interpolates numbers and has no notion of rotations or their modes.
#include <functional>

#include "engine/math/quaternion.h"
#include "engine/tween/tween.h"

namespace Vantle::Engine {

/// How a rotation tween reaches its end angles.
enum class RotateMode {
    /// The shortest way to the end rotation (never more than 180 degrees).
    Fast,
    /// The Euler angles are interpolated as numbers, so (0, 720, 0) from zero turns twice.
    FastBeyond360,
    /// The angles are added to the start rotation about the object's own axes (a spin by 3600
    /// degrees about the local forward axis turns ten times).
    LocalAxisAdd,
};

/// Tweens a rotation read and written through `getter` and `setter` (world or local).
class RotateTween final : public Tween {
public:
    RotateTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
                RotateMode mode);
    /// A turn to the rotation that `endAtStart` returns when the tween starts (look at a point).
    RotateTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                std::function<Quaternion()> endAtStart);

protected:
    void Capture() override;
    void Apply(float eased, int incrementalLoop) override;

private:
    std::function<Quaternion()> getter;
    std::function<void(Quaternion)> setter;
    std::function<Quaternion()> endAtStart;
    Vector3 endEuler;
    RotateMode mode = RotateMode::Fast;
    Quaternion startRotation;
    Quaternion endRotation;
    Vector3 startEuler;
};

}  // namespace Vantle::Engine
