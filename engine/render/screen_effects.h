#pragma once
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace Vantle::Engine {

/// Kicks of the picture that only the renderer sees: a shake of the camera and a flash of colour over
/// the scene. They change how a frame is drawn and nothing else: the camera's transform, its rays and
/// everything the game reads stay as they are, and no random numbers are drawn. Both run on unscaled
/// time, so slow motion does not stretch them.
class ScreenEffects {
public:
    /// Shakes the picture by up to `amplitude` world units, easing out over `seconds`. A kick while one
    /// runs keeps the stronger of the two what is left of the first and the new one.
    static void Shake(float amplitude, float seconds);
    /// Washes the scene with `color` (its alpha the strength at first), fading out over `seconds`.
    static void Flash(Color color, float seconds);

    /// The camera's offset for a frame drawn at unscaled time `now`, in camera space (x right, y up);
    /// zero when nothing shakes.
    static Vector3 ShakeOffset(double now);
    /// The flash over a frame drawn at `now`; alpha 0 when none.
    static Color FlashColor(double now);
};

}  // namespace Vantle::Engine
