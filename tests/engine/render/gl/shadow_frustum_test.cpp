// Fitting the light's view to the part of the camera's view that receives shadows.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/render/gl/shadow_frustum.h"

using namespace Vantle::Engine;

namespace {

// A slice like the game camera's: looking down at the platform from behind, 0.3 to 38 units deep.
ViewSlice GameSlice(Vector3 offset = {}) {
    return {{Vector3{-0.2f, 7.8f, -4.3f} + offset, Vector3{0.2f, 7.8f, -4.3f} + offset,
             Vector3{-0.2f, 8.1f, -4.1f} + offset, Vector3{0.2f, 8.1f, -4.1f} + offset,
             Vector3{-15, -18, 12} + offset, Vector3{15, -18, 12} + offset, Vector3{-15, 12, 36} + offset,
             Vector3{15, 12, 36} + offset}};
}

const Vector3 kLight = (Quaternion::Euler(50, -30, 0) * Vector3::Forward()).Normalized();

TEST(ShadowFrustumTest, CoversTheSliceAndReachesTowardsTheLight) {
    const ShadowFrustum f = FitShadowFrustum(GameSlice(), kLight, 2048, 30);
    for (const Vector3& corner : GameSlice()) {
        const Vector3 c = f.clip.MultiplyPoint(corner);
        for (float v : {c.x, c.y, c.z}) {
            EXPECT_GE(v, -1.0f);
            EXPECT_LE(v, 1.0f);
        }
    }
    // A caster 25 units up the light's path from the slice's middle still lands in the map...
    const Vector3 middle{0, -3, 24};
    EXPECT_GE(f.clip.MultiplyPoint(middle - kLight * 25).z, -1.0f);
    // ...and nearer the light than what it shades.
    EXPECT_LT(f.clip.MultiplyPoint(middle - kLight * 25).z, f.clip.MultiplyPoint(middle).z);
    EXPECT_GT(f.texelSize, 0);
}

TEST(ShadowFrustumTest, MovesInWholeTexelsAndKeepsItsSize) {
    // A camera gliding along: a fixed point of the world must move across the map in whole texels
    // (else shadow edges shimmer), and the texel size must stay the same.
    const ShadowFrustum first = FitShadowFrustum(GameSlice(), kLight, 1024, 30);
    const Vector3 fixedPoint{2, 0, 10};
    const Vector3 seenFirst = first.clip.MultiplyPoint(fixedPoint);
    for (float step : {0.013f, 0.2f, 0.77f, 3.1f}) {
        const ShadowFrustum moved = FitShadowFrustum(GameSlice({step, 0, step * 2}), kLight, 1024, 30);
        EXPECT_FLOAT_EQ(moved.texelSize, first.texelSize);
        const Vector3 seen = moved.clip.MultiplyPoint(fixedPoint);
        for (float delta : {seen.x - seenFirst.x, seen.y - seenFirst.y}) {
            const float texels = delta * 1024 / 2;
            EXPECT_NEAR(texels, std::round(texels), 0.02f) << "step " << step;
        }
    }
}

TEST(ShadowFrustumTest, ALightStraightDownStillHasAView) {
    const ShadowFrustum f = FitShadowFrustum(GameSlice(), Vector3::Down(), 512, 10);
    const Vector3 c = f.clip.MultiplyPoint({0, 0, 20});
    EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.z));
    EXPECT_LT(f.clip.MultiplyPoint({0, 5, 20}).z, c.z) << "higher is nearer a light shining down";
}

}  // namespace
