#include "engine/camera/camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public Vantle::Testing::EngineTest {
protected:
    // A camera placed and turned off the axes, so that a mix-up of rotation or sign shows.
    Camera* MakeCamera(std::string tag = Camera::MainCameraTag) {
        auto* o = GameObject::Create("Camera");
        o->SetTag(std::move(tag));
        o->transform().SetPosition({3, 8, -12});
        o->transform().SetEulerAngles({25, -15, 5});
        return o->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, ScreenToWorldToScreenRoundTrips) {
    Camera* cam = MakeCamera();
    const Vector3 screens[] = {{270, 480, 10}, {0, 0, 0.3f}, {540, 960, 50}, {12.5f, 900, 3}, {400, 20, 999}};
    for (Vector3 s : screens) {
        Vector3 world = cam->ScreenToWorldPoint(s);
        ExpectNear(cam->WorldToScreenPoint(world), s, 1e-3f * std::max(1.0f, s.z));
    }
}

TEST_F(CameraTest, ProjectionAgreesWithClosedForm) {
    // 90 degrees and a square screen: a point at depth d lands at the edge when |x| = d.
    auto* o = GameObject::Create("Camera");
    auto* cam = o->AddComponent<Camera>();
    cam->SetFieldOfView(90);
    cam->SetPixelWidth(100);
    cam->SetPixelHeight(100);
    ExpectNear(cam->WorldToViewportPoint({0.5f, -0.5f, 2}), {0.625f, 0.375f, 2}, 1e-5f);
    ExpectNear(cam->WorldToViewportPoint({1, 1, 1}), {1, 1, 1}, 1e-5f);

    // The matrices the renderer will use give the same image as the direct conversion.
    Camera* turned = MakeCamera("Untagged");
    Matrix4x4 clip = turned->ProjectionMatrix() * turned->WorldToCameraMatrix();
    for (Vector3 p : {Vector3{1, 2, 3}, Vector3{-4, 7, 9}, Vector3{10, -3, 40}}) {
        Vector3 ndc = clip.MultiplyPoint(p);
        Vector3 v = turned->WorldToViewportPoint(p);
        EXPECT_NEAR(ndc.x, v.x * 2 - 1, 1e-4f);
        EXPECT_NEAR(ndc.y, v.y * 2 - 1, 1e-4f);
    }
}

TEST_F(CameraTest, AReferenceScreenKeepsItsWholeViewOnEveryShape) {
    // Designed for 540 x 960: a taller screen keeps the width and sees more above and below; a wider
    // one keeps the height. The reference view's points land where the reference screen shows them.
    Camera* cam = MakeCamera();
    cam->SetFieldOfView(70);
    cam->SetReferenceSize({540, 960});
    const float tanHalf = std::tan(35.0f * 3.14159265f / 180);
    const Vector3 corner = cam->transform().Position() +
                           cam->transform().Rotation() * Vector3{tanHalf * 0.5625f * 8, tanHalf * 8, 8};
    struct Case {
        int width, height;
        Vector3 viewport;  // where the reference view's top-right corner lands
    };
    for (Case c :
         {Case{540, 960, {1, 1, 8}}, Case{720, 1280, {1, 1, 8}},
          Case{540, 1170, {1, 0.5f + 0.5f * 960 / 1170, 8}}, Case{960, 960, {0.5f + 0.5f * 0.5625f, 1, 8}}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        cam->SetPixelWidth(c.width);
        cam->SetPixelHeight(c.height);
        ExpectNear(cam->WorldToViewportPoint(corner), c.viewport, 1e-4f);
        ExpectNear(cam->WorldToReferenceViewportPoint(corner), {1, 1, 8}, 1e-4f);
        // The renderer's matrices agree with the widened view.
        Vector3 ndc = (cam->ProjectionMatrix() * cam->WorldToCameraMatrix()).MultiplyPoint(corner);
        EXPECT_NEAR(ndc.y, c.viewport.y * 2 - 1, 1e-4f);
    }
}

TEST_F(CameraTest, CentreRayIsTheCameraForward) {
    Camera* cam = MakeCamera();
    Ray ray = cam->ScreenPointToRay({270, 480, 0});
    Vector3 forward = cam->transform().Forward();
    ExpectNear(ray.direction, forward, 1e-5f);
    ExpectNear(ray.origin, cam->transform().Position() + forward * cam->NearClipPlane(), 1e-4f);

    // A corner ray passes through the corner's world point at any depth.
    Ray corner = cam->ScreenPointToRay({0, 0, 0});
    Vector3 far = cam->ScreenToWorldPoint({0, 0, 20});
    Vector3 toFar = (far - corner.origin).Normalized();
    ExpectNear(toFar, corner.direction, 1e-4f);
}

TEST_F(CameraTest, PointBehindTheCameraHasNegativeDepth) {
    Camera* cam = MakeCamera();
    Vector3 behind = cam->transform().Position() - cam->transform().Forward() * 5;
    Vector3 v = cam->WorldToViewportPoint(behind);
    EXPECT_NEAR(v.z, -5, 1e-4f);
    // A point on the camera's own plane still gives finite numbers.
    Vector3 beside = cam->WorldToViewportPoint(cam->transform().Position() + cam->transform().Right());
    EXPECT_TRUE(std::isfinite(beside.x) && std::isfinite(beside.y));
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* other = MakeCamera("Untagged");
    EXPECT_EQ(Camera::Main(), nullptr) << "an untagged camera is never the main one";
    Camera* first = MakeCamera();
    Camera* second = MakeCamera();
    EXPECT_EQ(Camera::Main(), first);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), second) << "cached while still valid";

    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), first);
    first->gameObject().SetTag("Untagged");
    EXPECT_EQ(Camera::Main(), nullptr);
    other->gameObject().SetTag(Camera::MainCameraTag);
    EXPECT_EQ(Camera::Main(), other);

    Destroy(&other->gameObject());
    loop.Frame();
    EXPECT_EQ(Camera::Main(), nullptr) << "a destroyed camera counts as absent";
}

}  // namespace
