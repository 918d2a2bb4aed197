// Timing of single tweens: ends, eases, loops, delays and the two clocks.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;

namespace {

// The float quotient is about 0.0166666675, a little above 1/60, so sixty of these steps add up to
// just over one second. The closed forms below multiply this value so that they carry the same
// rounding.
constexpr double kFrame = 1.0f / 60.0f;  // the loop's frame, as the float it is

class TweenTimingTest : public Vantle::Testing::EngineTest {};

TEST_F(TweenTimingTest, MoveEndsExactlyAtItsDurationAlongOutQuad) {
    auto* o = GameObject::Create("mover");
    TransformTweens::Move(o->transform(), {10, -4, 2}, 1.0f);

    // Half of the 60-frame move: t is 0.5 and the curve gives 0.75, so the mover should stand at x
    // 7.5 and y -3.
    loop.RunFrames(30);
    const double t = 30 * kFrame;
    const double expected = 1 - (1 - t) * (1 - t);  // out-quad, the default ease
    EXPECT_NEAR(o->transform().Position().x, 10 * expected, 1e-4);
    EXPECT_NEAR(o->transform().Position().y, -4 * expected, 1e-4);

    // After 59 frames x is about 10 * (1 - 1/3600) = 9.997. The sixtieth frame has to write the
    // target itself, because the comparison after it is exact.
    loop.RunFrames(29);
    EXPECT_LT(o->transform().Position().x, 10.0f) << "not there one frame early";
    loop.Frame();
    EXPECT_EQ(o->transform().Position(), (Vector3{10, -4, 2}));
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTimingTest, EasesMatchTheirClosedForms) {
    struct Case {
        Ease ease;
        float t;
        double expected;
    };
    const double pi = std::numbers::pi;
    // The in-out curves are sampled at 0.25, since a symmetric one passes through 0.5 at its
    // middle whatever its shape. OutBack at 0.5 is 1 - 0.3377 + 0.4254 = 1.0877; OutBounce is then
    // in its second arc, 7.5625 * 0.002066 + 0.75 = 0.7656.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3},
        {Ease::InQuad, 0.3f, 0.09},
        {Ease::OutQuad, 0.3f, 1 - 0.7 * 0.7},
        {Ease::InOutQuad, 0.25f, 2 * 0.25 * 0.25},
        {Ease::InCubic, 0.5f, 0.125},
        {Ease::OutCubic, 0.5f, 0.875},
        {Ease::InQuart, 0.5f, 0.0625},
        {Ease::OutQuint, 0.5f, 1 - 0.03125},
        {Ease::InSine, 0.5f, 1 - std::cos(pi / 4)},
        {Ease::OutSine, 0.5f, std::sin(pi / 4)},
        {Ease::InOutSine, 0.25f, (1 - std::cos(pi / 4)) / 2},
        {Ease::InExpo, 0.5f, std::pow(2.0, -5)},
        {Ease::OutCirc, 0.5f, std::sqrt(1 - 0.25)},
        {Ease::OutBack, 0.5f, 1 + 2.70158 * std::pow(-0.5, 3) + 1.70158 * 0.25},
        {Ease::OutBounce, 0.5f, 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75},
    };
    for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5) << EaseName(c.ease);

    // Every curve starts and ends exactly on its values, and the names round-trip for content.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        // The cast relies on enumerators that run from 0 without gaps; a curve placed after
        // InOutBounce would not be visited.
        const auto e = static_cast<Ease>(i);
        EXPECT_EQ(EaseValue(e, 0), 0.0f) << EaseName(e);
        EXPECT_EQ(EaseValue(e, 1), 1.0f) << EaseName(e);
        EXPECT_EQ(ParseEase(EaseName(e)), e);
    }
    // An unknown name gives an empty result instead of falling back to some ease.
    EXPECT_FALSE(ParseEase("OutQuadratic").has_value());
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f) << "back overshoots";
}

TEST_F(TweenTimingTest, LoopKinds) {
    struct Case {
        LoopType type;
        int loops;
        float midSecondLoop;  // 40 frames: a third into the second loop
        float atEnd;
    };
    // Ten frames into the second loop, Restart stands at 1/3, Yoyo on its way back at 1 - 1/3, and
    // Incremental at 1 + 1/3 because it builds on the end of the first loop. At the end an even
    // number of Yoyo loops is back at the start.
    const Case cases[] = {
        {LoopType::Restart, 3, 1 / 3.0f, 1},
        {LoopType::Yoyo, 3, 2 / 3.0f, 1},
        {LoopType::Yoyo, 2, 2 / 3.0f, 0},  // forth and back once
        {LoopType::Incremental, 3, 4 / 3.0f, 3},
    };
    for (const Case& c : cases) {
        Vantle::Testing::ResetEngine();
        float value = 0;
        int steps = 0, completes = 0;
        // The lambdas refer to locals of this pass, so the frames below must carry the tween to
        // its end before the pass is over.
        TweenManager::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        loop.RunFrames(40);
        EXPECT_NEAR(value, c.midSecondLoop, 1e-4) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(steps, 1);
        // Runs the rest of the 30 frames per loop: 50 more for three loops, 20 for two.
        loop.RunFrames(30 * c.loops - 40);
        EXPECT_EQ(value, c.atEnd) << static_cast<int>(c.type) << " x" << c.loops;
        // The last loop counts as a step too, so it fires both callbacks.
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
        loop.RunFrames(5);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTimingTest, EndlessLoopsRunUntilKilled) {
    float value = 0;
    int completes = 0;
    auto h = TweenManager::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.25f)
                 .SetLoops(-1, LoopType::Yoyo)
                 .OnComplete([&] { ++completes; });
    // Ten seconds, or forty loops of 15 frames. That lands on a turning point, which is why the
    // bounds include 0 and 1.
    loop.RunFrames(600);
    EXPECT_TRUE(h.IsActive());
    EXPECT_GE(value, 0.0f);
    EXPECT_LE(value, 1.0f);
    // Even an endless tween can be completed by hand; it then reports completion once and is no
    // longer active.
    h.Complete();
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(value == 0.0f || value == 1.0f) << "completed at the end of the loop under way";
}

TEST_F(TweenTimingTest, StartValueIsReadWhenTheDelayEnds) {
    float value = 0;
    TweenManager::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f);
    loop.RunFrames(20);
    EXPECT_EQ(value, 0.0f) << "nothing written during the delay";
    value = 6;  // moved by someone else meanwhile
    // Ten frames use up the delay and fifteen are half the tween: 6 + (10 - 6) / 2 = 8. A start
    // value read at creation would give 5.
    loop.RunFrames(10 + 15);
    EXPECT_NEAR(value, 8.0f, 1e-3) << "half way from where it was when the delay ended";
    loop.RunFrames(15);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTimingTest, ScaledTweensStopWithTheTimeScaleUnscaledOnesGoOn) {
    auto* a = GameObject::Create("scaled");
    auto* b = GameObject::Create("unscaled");
    TransformTweens::Move(a->transform(), {1, 0, 0}, 1.0f);
    // True selects the unscaled clock, as does the last argument of the second DelayedCall.
    TransformTweens::Move(b->transform(), {1, 0, 0}, 1.0f).SetUpdate(true);
    int scaledCalls = 0, realCalls = 0;
    TweenManager::DelayedCall(0.5f, [&] { ++scaledCalls; });
    TweenManager::DelayedCall(
        0.5f, [&] { ++realCalls; }, true);

    Time::SetTimeScale(0);
    loop.RunFrames(60);
    EXPECT_EQ(a->transform().Position(), Vector3{});
    EXPECT_EQ(b->transform().Position(), (Vector3{1, 0, 0}));
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(realCalls, 1);

    Time::SetTimeScale(2);
    // Two game seconds pass per real second, so 15 frames reach the 0.5 s call, and 15 more bring
    // the scaled move to its full second.
    loop.RunFrames(15);  // 0.5 s of game time
    EXPECT_EQ(scaledCalls, 1);
    EXPECT_EQ(realCalls, 1);
    loop.RunFrames(15);
    EXPECT_EQ(a->transform().Position(), (Vector3{1, 0, 0}));
}

TEST_F(TweenTimingTest, DelayedCallRunsOnceAtItsTime) {
    std::vector<long long> calledAt;
    TweenManager::DelayedCall(0.5f, [&] { calledAt.push_back(Time::FrameCount()); });
    // The minus sign marks this call in the shared list. A result of -1 shows that a zero delay
    // waits for the first frame; run on the spot, it would have recorded 0.
    TweenManager::DelayedCall(0, [&] { calledAt.push_back(-Time::FrameCount()); });
    loop.RunFrames(60);
    EXPECT_EQ(calledAt, (std::vector<long long>{-1, 30}));
}

TEST_F(TweenTimingTest, RelativeAndFrom) {
    float by = 2, from = 2;
    // Relative makes 3 a distance: 2 + 3 = 5.
    TweenManager::To<float>([&] { return by; }, [&](float v) { by = v; }, 3.0f, 0.5f).SetRelative();
    TweenManager::To<float>([&] { return from; }, [&](float v) { from = v; }, 7.0f, 0.5f)
        .From()
        .SetEase(Ease::Linear);
    // One frame of thirty takes the reversed tween from 7 to about 6.83; without From it would be
    // near 2.17.
    loop.Frame();
    EXPECT_GT(from, 6.0f) << "starts at the given value";
    loop.RunFrames(29);
    EXPECT_EQ(by, 5.0f);
    EXPECT_EQ(from, 2.0f) << "ends at the value it had";
}

}  // namespace
