#pragma once
#include <array>

#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"

namespace Vantle::Engine {

/// The eight corners of the part of the camera's view that receives shadows: the near plane's four,
/// then the four at the shadow distance (each set bottom-left, bottom-right, top-left, top-right).
using ViewSlice = std::array<Vector3, 8>;

/// World to the light's own space: x right and y up across the light, z along `lightDirection`.
Matrix4x4 LightViewMatrix(Vector3 lightDirection);

/// What the shadow map covers this frame.
struct ShadowFrustum {
    /// World to GL clip space as the light sees it.
    Matrix4x4 clip = Matrix4x4::Identity();
    /// The width of one map texel in world units.
    float texelSize = 0;
};

/// The light's view-projection for a shadow map of `resolution` texels a side that covers `slice`,
/// mapping it into GL's clip cube. The covered square is the slice's bounding sphere, so its size does
/// not change as the camera turns, and it moves in whole texels, so shadow edges do not crawl while
/// the camera glides. Depth reaches `casterReach` units further towards the light than the slice, for
/// things outside the view that throw shadows into it.
ShadowFrustum FitShadowFrustum(const ViewSlice& slice, Vector3 lightDirection, int resolution,
                               float casterReach);

}  // namespace Vantle::Engine
