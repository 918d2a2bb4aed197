/*
 * Fixes both ends of a turn in `Capture` and blends between them in `Apply`. A turn with
 * `endAtStart` or in `Fast` mode uses the quaternion pair, `FastBeyond360` the Euler pair, and
 * `LocalAxisAdd` the start rotation with a growing share of `endEuler`.
 */
#include "engine/tween/rotate_tween.h"

#include <utility>

#include "engine/tween/value_tween.h"

namespace Vantle::Engine {

RotateTween::RotateTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                         Vector3 endEuler, RotateMode mode)
    : getter(std::move(getter)), setter(std::move(setter)), endEuler(endEuler), mode(mode) {}

RotateTween::RotateTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                         std::function<Quaternion()> endAtStart)
    : getter(std::move(getter)), setter(std::move(setter)), endAtStart(std::move(endAtStart)) {}

void RotateTween::Capture() {
    startRotation = getter();
    startEuler = startRotation.EulerAngles();
    if (endAtStart) {
        endRotation = endAtStart();
    } else if (mode == RotateMode::Fast) {
        endRotation = relative ? startRotation * Quaternion::Euler(endEuler) : Quaternion::Euler(endEuler);
    } else if (mode == RotateMode::FastBeyond360 && relative) {
        // Overwrites the offset with absolute angles, so a second capture would add the start
        // again; `Goto` captures only while the tween has not started.
        endEuler = startEuler + endEuler;
    }
    if (from && mode != RotateMode::LocalAxisAdd) {
        // Played from the given angles to the rotation the object has now (an added turn has no
        // "from").
        std::swap(startRotation, endRotation);
        // Both pairs are swapped because `Apply` reads only the one its mode needs.
        std::swap(startEuler, endEuler);
    }
}

void RotateTween::Apply(float eased, int incrementalLoop) {
    const float p = eased + static_cast<float>(incrementalLoop);
    if (endAtStart || mode == RotateMode::Fast) {
        setter(TweenLerp(startRotation, endRotation, p));
    } else if (mode == RotateMode::FastBeyond360) {
        setter(Quaternion::Euler(TweenLerp(startEuler, endEuler, p)));
    } else {
        // The angles are scaled before conversion, which keeps whole turns: 3600 degrees at p =
        // 0.25 is 900 degrees, two and a half turns.
        setter(startRotation * Quaternion::Euler(endEuler * p));
    }
}

}  // namespace Vantle::Engine
