/*
 * Converts points between world, viewport and screen space, builds the view and projection
 * matrices, and finds the main camera. World points are turned into camera space, divided by the
 * view's half-extents at their depth, then scaled by the pixel size for screen coordinates.
 * TanHalfFov supplies the lens to both the conversions and the projection, so picking and drawing
 * agree. Enabling and disabling maintain a per-world list, which Main searches when its cached
 * camera no longer qualifies.
 */
#include "engine/camera/camera.h"
#include "engine/reflection/type_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Vantle::Engine {
namespace {

// Cameras in the order they were enabled; `Main` takes the first tagged one.
struct CamerasState : WorldPartState {
    static constexpr WorldPart Part = WorldPart::Cameras;
    std::vector<Ref<Camera>> enabled;
    Ref<Camera> cachedMain;
};
CamerasState& Cameras() {
    return World::Current().Get<CamerasState>();
}
std::vector<Ref<Camera>>& EnabledCameras() {
    return Cameras().enabled;
}

bool IsMainCandidate(const Camera* c) {
    return c && c->IsActiveAndEnabled() && !c->IsDestroying() && c->CompareTag(Camera::MainCameraTag);
}

}  // namespace

Camera* Camera::Main() {
    Ref<Camera>& cachedMain = Cameras().cachedMain;
    // The cached camera is tested again on each call, as it may have been disabled, destroyed or
    // retagged since. While it qualifies it stays the main one, even if a camera earlier in the
    // list becomes a candidate.
    if (Camera* c = cachedMain.Get(); IsMainCandidate(c)) return c;
    cachedMain = nullptr;
    for (const Ref<Camera>& ref : EnabledCameras())
        if (Camera* c = ref.Get(); IsMainCandidate(c)) {
            cachedMain = c;
            return c;
        }
    return nullptr;
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    auto& cameras = EnabledCameras();
    // Also drop references whose cameras are gone, so the list never grows with dead entries.
    std::erase_if(cameras, [this](const Ref<Camera>& r) { return !r || r.Get() == this; });
}

float Camera::Aspect() const {
    // Without a pixel height the view counts as square, which avoids a division by zero.
    return pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 1.0f;
}

namespace {
// A zero or negative size on either axis switches the reference framing off.
bool HasReference(Vector2 size) {
    return size.x > 0 && size.y > 0;
}
}  // namespace

float Camera::TanHalfFov() const {
    // Dividing by 360 rather than 180 halves the angle while turning degrees into radians: 60
    // degrees gives tan(30°), about 0.577.
    const float reference = std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
    if (!HasReference(referenceSize)) return reference;
    // Narrower than the reference: the same half-width, so a taller half-height.
    const float referenceAspect = referenceSize.x / referenceSize.y;
    // With a 16:9 reference and a 4:3 view the factor is 1.778 / 1.333 = 1.333, so 0.577 becomes
    // 0.770 and the effective angle about 75 degrees. A view wider than the reference keeps factor
    // 1 and shows more at the sides.
    return reference * std::max(1.0f, referenceAspect / Aspect());
}

float Camera::EffectiveFieldOfView() const {
    return std::atan(TanHalfFov()) * 360.0f / std::numbers::pi_v<float>;
}

Vector3 Camera::ToViewport(Vector3 world, float tanHalfHeight, float aspect) const {
    const Transform& t = transform();
    Vector3 c = t.Rotation().Inverse() * (world - t.Position());
    // A point on the camera's own plane has no image; a tiny depth keeps the result finite.
    float depth = std::fabs(c.z) < 1e-6f ? std::copysign(1e-6f, c.z) : c.z;
    float halfHeight = depth * tanHalfHeight;
    float halfWidth = halfHeight * aspect;
    // Returns the true depth, not the substituted one. Behind the camera z is negative and x and y
    // come out mirrored about 0.5, so callers must check z before using them.
    return {0.5f + 0.5f * c.x / halfWidth, 0.5f + 0.5f * c.y / halfHeight, c.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return ToViewport(world, TanHalfFov(), Aspect());
}

Vector3 Camera::WorldToReferenceViewportPoint(Vector3 world) const {
    if (!HasReference(referenceSize)) return WorldToViewportPoint(world);
    // Uses the unwidened angle and the reference's own aspect, so the result does not depend on
    // the current window size.
    return ToViewport(world, std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f),
                      referenceSize.x / referenceSize.y);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // Undoes ToViewport, with viewport.z as the distance along the camera's forward axis. At a 90
    // degree angle, aspect 1 and z = 10, viewport x = 1 lands 10 units right of the axis; at z = 0
    // every x and y gives the camera's position.
    float halfHeight = viewport.z * TanHalfFov();
    float halfWidth = halfHeight * Aspect();
    Vector3 local{(viewport.x * 2 - 1) * halfWidth, (viewport.y * 2 - 1) * halfHeight, viewport.z};
    const Transform& t = transform();
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth), screen.y / static_cast<float>(pixelHeight), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth), viewport.y * static_cast<float>(pixelHeight),
            viewport.z};
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // The ray starts on the near plane, not at the camera. The near distance must not be 0, or the
    // origin would coincide with the camera and leave no direction.
    Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    return {origin, (origin - transform().Position()).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& t = transform();
    Quaternion inverse = t.Rotation().Inverse();
    // The inverse of rotating then moving is p -> R⁻¹p + R⁻¹(-position), so the translation must
    // be rotated as well. Scale is fixed at one, as in ToViewport, which ignores the transform's
    // scale too.
    return Matrix4x4::TRS(inverse * -t.Position(), inverse, Vector3::One());
}

Matrix4x4 Camera::ProjectionMatrix() const {
    return Matrix4x4::Perspective(EffectiveFieldOfView(), Aspect(), nearClipPlane, farClipPlane);
}

}  // namespace Vantle::Engine

namespace Vantle::Engine {

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("referenceSize", &Camera::referenceSize);
}

}  // namespace Vantle::Engine
