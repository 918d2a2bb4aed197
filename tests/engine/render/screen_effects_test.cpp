// The shake and flash the renderer applies: they fade out on their own and never touch the camera.
#include <gtest/gtest.h>

#include "engine/render/screen_effects.h"
#include "engine/time/time.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;

namespace {

class ScreenEffectsTest : public Vantle::Testing::EngineTest {};

TEST_F(ScreenEffectsTest, AShakeStaysWithinItsAmplitudeEasesOutAndEnds) {
    // The effects take the time as an argument, so the test can sample any moment without running
    // frames.
    const double t0 = Time::UnscaledTime();
    EXPECT_EQ(ScreenEffects::ShakeOffset(t0), Vector3{}) << "nothing shakes before a kick";
    ScreenEffects::Shake(0.2f, 0.4f);
    float early = 0, late = 0;
    for (int i = 1; i < 10; ++i)
        early = std::max(early, ScreenEffects::ShakeOffset(t0 + 0.005 * i).Magnitude());
    // These samples lie 0.305 to 0.345 seconds into a shake of 0.4, where most of its strength
    // must be gone.
    for (int i = 1; i < 10; ++i)
        late = std::max(late, ScreenEffects::ShakeOffset(t0 + 0.3 + 0.005 * i).Magnitude());
    EXPECT_GT(early, 0.05f);
    // Two axes both at 0.2 give a length of 0.2 times the square root of 2, about 0.283; the
    // factor 1.42 allows just that.
    EXPECT_LE(early, 0.2f * 1.42f) << "each axis within the amplitude";
    EXPECT_LT(late, early * 0.2f) << "eased out";
    EXPECT_EQ(ScreenEffects::ShakeOffset(t0 + 0.4), Vector3{}) << "over when its time is up";
    EXPECT_EQ(ScreenEffects::ShakeOffset(t0 + 0.1), ScreenEffects::ShakeOffset(t0 + 0.1))
        << "the same for a time";

    // A weak kick during a strong one does not cut it short.
    ScreenEffects::Shake(0.01f, 0.05f);
    // The weak kick would have ended by 0.05 seconds. Two moments are added because a swinging
    // offset may pass through zero at one of them.
    EXPECT_GT(
        ScreenEffects::ShakeOffset(t0 + 0.2).Magnitude() + ScreenEffects::ShakeOffset(t0 + 0.21).Magnitude(),
        0);
}

TEST_F(ScreenEffectsTest, AFlashFadesFromItsStrength) {
    const double t0 = Time::UnscaledTime();
    ScreenEffects::Flash({1, 1, 1, 0.5f}, 0.2f);
    EXPECT_NEAR(ScreenEffects::FlashColor(t0).a, 0.5f, 1e-5f);
    // Halfway through, a straight fade would leave exactly 0.25, so the flash must fall faster
    // than that at first.
    EXPECT_LT(ScreenEffects::FlashColor(t0 + 0.1).a, 0.5f * 0.5f);
    EXPECT_EQ(ScreenEffects::FlashColor(t0 + 0.25).a, 0);
}

}  // namespace
