#pragma once
#include "engine/math/matrix4x4.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace Vantle::Engine {

/// A perspective camera looking along its object's forward (+z), up along its up (+y). It converts
/// between world points, viewport points (x and y from 0 to 1 across the view, origin bottom-left)
/// and screen points (pixels, origin bottom-left, as taps arrive). In every conversion z is the
/// depth along the camera's forward, in world units: positive in front of the camera.
/// The camera ignores its object's scale.
class Camera final : public Component {
    VANTLE_COMPONENT(Camera)
public:
    /// The fields content may set.
    static void Describe(TypeBuilder<Camera>& t);
    /// The tag that marks the main camera.
    static constexpr const char* MainCameraTag = "MainCamera";

    /// The first enabled camera, active in hierarchy, tagged "MainCamera" (in the order cameras were
    /// enabled), or null. Cached while that camera stays valid.
    static Camera* Main();

    /// Vertical field of view in degrees: of the reference screen when there is one (see
    /// `ReferenceSize`), else of the screen itself.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    /// The screen the view is designed for, in pixels ((0, 0): none). With one, a screen narrower than
    /// it sees more above and below, so that the reference view's whole width always shows; a wider
    /// one sees more at the sides. Every conversion and the projection use that widened view.
    Vector2 ReferenceSize() const { return referenceSize; }
    void SetReferenceSize(Vector2 size) { referenceSize = size; }
    /// The vertical field of view in degrees the screen shows: `FieldOfView` widened as above.
    float EffectiveFieldOfView() const;
    /// World point to viewport point of the reference view (of the screen itself without one):
    /// what the reference screen would show from here, whatever the shape of this one.
    Vector3 WorldToReferenceViewportPoint(Vector3 world) const;
    float NearClipPlane() const { return nearClipPlane; }
    void SetNearClipPlane(float value) { nearClipPlane = value; }
    float FarClipPlane() const { return farClipPlane; }
    void SetFarClipPlane(float value) { farClipPlane = value; }
    /// The size in pixels of the screen the camera draws to (540 x 960 portrait by default).
    int PixelWidth() const { return pixelWidth; }
    void SetPixelWidth(int value) { pixelWidth = value; }
    int PixelHeight() const { return pixelHeight; }
    void SetPixelHeight(int value) { pixelHeight = value; }
    /// Width over height of the pixel size.
    float Aspect() const;

    /// World point to viewport point; z is the depth in front of the camera (negative behind it,
    /// where x and y come out mirrored, as the projection gives them).
    Vector3 WorldToViewportPoint(Vector3 world) const;
    /// World point to screen pixels; z as for the viewport.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// Viewport point with z = depth in front of the camera to world point.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    /// Screen pixels with z = depth in front of the camera to world point.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// The ray from the near plane through a viewport point (z ignored), direction unit length.
    Ray ViewportPointToRay(Vector3 viewport) const;
    /// The ray from the near plane through a screen point (z ignored): what a tap there points at.
    Ray ScreenPointToRay(Vector3 screen) const;

    /// World to camera space (x right, y up, z forward).
    Matrix4x4 WorldToCameraMatrix() const;
    /// Camera space to GL clip space (see `Matrix4x4::Perspective`).
    Matrix4x4 ProjectionMatrix() const;

protected:
    /// Joins the list `Main` searches.
    void OnEnable() override;
    /// Leaves that list.
    void OnDisable() override;

private:
    float TanHalfFov() const;
    Vector3 ToViewport(Vector3 world, float tanHalfHeight, float aspect) const;

    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    int pixelWidth = 540;
    int pixelHeight = 960;
    Vector2 referenceSize{};
};

}  // namespace Vantle::Engine
