/*
 * Builds the orthographic matrix a directional light draws its shadow map with. The camera slice
 * is reduced to a centre and a radius, the centre is turned into light space and snapped to the
 * texel grid there, and a box around it is mapped to clip space. Nothing is kept between calls, so
 * the steadiness of the shadows rests on the rounding and snapping alone.
 */
#include "engine/render/gl/shadow_frustum.h"

#include <algorithm>
#include <cmath>

namespace Vantle::Engine {

// The result is a pure rotation without translation; the position of the covered area goes into
// the projection instead. The texel grid therefore stays anchored to the world origin as long as
// the light keeps its direction.
Matrix4x4 LightViewMatrix(Vector3 lightDirection) {
    const Vector3 forward = lightDirection.Normalized();
    // Any up that is not along the light serves; a light straight down takes the world's forward.
    const Vector3 hint = std::abs(forward.y) > 0.99f ? Vector3::Forward() : Vector3::Up();
    // The hint is seldom square to the light, so this product is shorter than 1 and needs
    // normalizing. `up` below is the product of two perpendicular unit vectors and already has
    // length 1.
    const Vector3 right = Vector3::Cross(hint, forward).Normalized();
    const Vector3 up = Vector3::Cross(forward, right);
    Matrix4x4 r = Matrix4x4::Identity();
    const Vector3 rows[3] = {right, up, forward};
    // With the axes as rows, multiplying a point takes its dot product with each axis, which gives
    // its coordinates in light space.
    for (int row = 0; row < 3; ++row) {
        r.Set(row, 0, rows[row].x);
        r.Set(row, 1, rows[row].y);
        r.Set(row, 2, rows[row].z);
    }
    return r;
}

ShadowFrustum FitShadowFrustum(const ViewSlice& slice, Vector3 lightDirection, int resolution,
                               float casterReach) {
    const Matrix4x4 view = LightViewMatrix(lightDirection);
    Vector3 centre{};
    for (const Vector3& corner : slice) centre = centre + corner;
    centre = centre / static_cast<float>(slice.size());
    float radius = 0;
    for (const Vector3& corner : slice) radius = std::max(radius, Vector3::Distance(corner, centre));
    // Rounded up so that float noise in the corners never changes the texel size.
    radius = std::ceil(std::max(radius, 0.5f) * 16.0f) / 16.0f;

    Vector3 c = view.MultiplyVector(centre);
    // The square is two radii wide: a radius of 16 at 2048 texels gives 0.015625 units per texel.
    // The lower bound of 1 keeps a resolution of 0 from dividing by zero.
    const float texel = 2 * radius / static_cast<float>(std::max(resolution, 1));
    // Snapping must follow the rotation, because the map's texels line up with the light's axes
    // and not the world's. With the texel above, 10.02 becomes 641 texels, or 10.015625. Depth has
    // no texel grid and is left alone.
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    // z grows along the light, so reaching towards the light lowers `near`. For c.z = 0, a radius
    // of 16 and a reach of 40, the range is -56 to 16.
    const float near = c.z - radius - casterReach, far = c.z + radius;

    Matrix4x4 projection = Matrix4x4::Identity();
    projection.Set(0, 0, 1 / radius);
    projection.Set(0, 3, -c.x / radius);
    projection.Set(1, 1, 1 / radius);
    projection.Set(1, 3, -c.y / radius);
    // Maps `near` to -1 and `far` to 1. The scale is positive, without the usual GL sign flip,
    // because this view looks along +z.
    projection.Set(2, 2, 2 / (far - near));
    projection.Set(2, 3, -(far + near) / (far - near));
    return {projection * view, texel};
}

}  // namespace Vantle::Engine
