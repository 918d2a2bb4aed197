// The transform kinds (rotate, look at, jump, path) and a colour tween on a component's value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "engine/tween/catmull_rom_path.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;

namespace {

// The order of the members matters: the transform reference is taken from the object created just
// above it. It is bound once, so after an engine reset it no longer refers to a live object, even
// when the object pointer is assigned anew.
class TransformTweensTest : public Vantle::Testing::EngineTest {
protected:
    GameObject* o = GameObject::Create("o");
    Transform& t = o->transform();
};

// Compares rotations by the angle between them, because one rotation has many Euler forms: yaw 270
// and yaw -90 are the same.
float AngleTo(Quaternion q, Vector3 euler) {
    return Quaternion::Angle(q, Quaternion::Euler(euler));
}

TEST_F(TransformTweensTest, RotateModes) {
    // The short way from yaw 0 to 270 is -90: half way is yaw -45.
    TransformTweens::Rotate(t, {0, 270, 0}, 1.0f).SetEase(Ease::Linear);
    // A frame is 1/60 s, so 30 frames are half of the one-second tween.
    loop.RunFrames(30);
    EXPECT_LT(AngleTo(t.Rotation(), {0, -45, 0}), 0.05f);
    loop.RunFrames(30);
    EXPECT_LT(AngleTo(t.Rotation(), {0, 270, 0}), 0.01f);

    // Beyond 360: two whole turns, a quarter of the way is half a turn.
    t.SetRotation(Quaternion::Identity());
    TransformTweens::Rotate(t, {0, 720, 0}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    // 15 of 60 frames is a quarter of 720 degrees, which is 180. The short way would not turn at
    // all, since 720 ends where it began.
    loop.RunFrames(15);
    EXPECT_LT(AngleTo(t.Rotation(), {0, 180, 0}), 0.05f);
    loop.RunFrames(45);
    EXPECT_LT(AngleTo(t.Rotation(), {0, 0, 0}), 0.01f);

    // Local axis add: about the object's own right axis, on top of its yaw.
    t.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    TransformTweens::LocalRotate(t, {90, 0, 0}, 0.5f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    loop.RunFrames(30);
    // The added turn stands on the right, which applies it in the object's own frame; the other
    // order would turn about the parent's axis.
    const Quaternion expected = Quaternion::Euler(0, 90, 0) * Quaternion::AngleAxis(90, Vector3::Right());
    EXPECT_LT(Quaternion::Angle(t.LocalRotation(), expected), 0.01f);

    // A spin of ten turns passes through every angle on the way.
    t.SetLocalRotation(Quaternion::Identity());
    TransformTweens::LocalRotate(t, {0, 0, 3600}, 1.0f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    // 3 frames are 0.05 s, and 0.05 of 3600 degrees is 180.
    loop.RunFrames(3);  // 180 degrees
    EXPECT_NEAR(Quaternion::Angle(t.LocalRotation(), Quaternion::Identity()), 180, 0.1);
    loop.RunFrames(57);
    EXPECT_LT(Quaternion::Angle(t.LocalRotation(), Quaternion::Identity()), 0.05f);
}

TEST_F(TransformTweensTest, LookAtTurnsForwardTowardsThePoint) {
    // The point lies 10 units along +x at the same y and z, so forward must end as exactly that
    // axis.
    t.SetPosition({1, 0, 1});
    TransformTweens::LookAt(t, {11, 0, 1}, 0.5f);
    loop.RunFrames(30);
    EXPECT_NEAR(Vector3::Distance(t.Forward(), {1, 0, 0}), 0, 1e-4);
}

// The start and the end are both at y 1 and the jump height is 2, so each hop peaks at 3. One hop
// in 60 frames peaks at frame 30; two hops of 30 frames each peak at 15 and 45 and touch y 1
// between them at frame 30.
TEST_F(TransformTweensTest, JumpPeaksAtItsHeightAndLandsExactlyOnTheEnd) {
    struct Case {
        int count;
        std::vector<int> peakFrames;  // of a 1 s jump, linear
    };
    for (const Case& c : {Case{1, {30}}, Case{2, {15, 45}}}) {
        // The reset drops the fixture's objects, so the object is made again and its transform is
        // taken afresh instead of through the fixture's reference.
        Vantle::Testing::ResetEngine();
        o = GameObject::Create("o");
        Transform& tr = o->transform();
        tr.SetPosition({0, 1, 0});
        TransformTweens::Jump(tr, {4, 1, 2}, 2.0f, c.count, 1.0f).SetEase(Ease::Linear);
        float highest = 0;
        for (int frame = 1; frame <= 60; ++frame) {
            loop.Frame();
            const Vector3 p = tr.Position();
            highest = std::max(highest, p.y);
            if (std::find(c.peakFrames.begin(), c.peakFrames.end(), frame) != c.peakFrames.end()) {
                EXPECT_NEAR(p.y, 3.0f, 1e-3) << c.count << " hops, frame " << frame;
            }
            if (c.count == 2 && frame == 30) {
                EXPECT_NEAR(p.y, 1.0f, 1e-3) << "between the hops";
            }
        }
        // Looks at the whole flight, so a height above the peak on a frame not listed would fail
        // too.
        EXPECT_LE(highest, 3.0f + 1e-4f);
        EXPECT_EQ(tr.Position(), (Vector3{4, 1, 2}));
    }
    // With the default ease too, the landing is exact.
    TransformTweens::Jump(o->transform(), {-3, 0, 7}, 1.0f, 3, 0.8f);
    // 0.8 s is 48 frames, so the last one is the landing.
    loop.RunFrames(48);
    EXPECT_EQ(o->transform().Position(), (Vector3{-3, 0, 7}));
}

TEST(CatmullRomPathTest, PassesThroughItsPointsAtConstantSpeed) {
    const std::vector<Vector3> points{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 6}};
    for (bool closed : {false, true}) {
        CatmullRomPath path(points, closed, 10);
        // A closed path has one more segment, from the last point back to the first. With 10
        // samples a segment plus the starting one, that makes 31 samples open and 41 closed, and
        // point i sits at sample i * 10.
        const std::size_t segments = closed ? 4 : 3;
        ASSERT_EQ(path.Samples().size(), segments * 10 + 1);
        for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(path.Samples()[i * 10], points[i]);
        EXPECT_EQ(path.PointAt(0), points.front());
        EXPECT_EQ(path.PointAt(1), closed ? points.front() : points.back());
        // Equal fractions cover equal lengths (up to the chord of one sample).
        float shortest = std::numeric_limits<float>::max(), longest = 0;
        for (int k = 0; k < 100; ++k) {
            // This is a straight-line distance, which cuts the corner where the path bends, so a
            // step there measures short. That is why the shortest step is allowed 10 % and the
            // longest 2 %.
            const float step = Vector3::Distance(path.PointAt(k / 100.0f), path.PointAt((k + 1) / 100.0f));
            shortest = std::min(shortest, step);
            longest = std::max(longest, step);
        }
        EXPECT_NEAR(longest, path.Length() / 100, path.Length() / 100 * 0.02f);
        EXPECT_NEAR(shortest, path.Length() / 100, path.Length() / 100 * 0.1f);
    }
}

TEST_F(TransformTweensTest, PathTweenVisitsEveryPointAndAClosedOneReturnsToTheStart) {
    const std::vector<Vector3> points{{4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    // Keeps the closest approach to each point over the whole run. With about 0.13 units a frame,
    // some frame must fall within half of that, 0.067, of a point on the path, hence the limit of
    // 0.08 below.
    std::vector<float> nearest(points.size(), std::numeric_limits<float>::max());
    PathSettings settings;
    settings.closed = true;
    settings.lookAhead = 0.01f;
    auto h = TransformTweens::Path(t, points, 2.0f, settings).SetEase(Ease::Linear);
    for (int frame = 0; frame < 120; ++frame) {
        loop.Frame();
        for (std::size_t i = 0; i < points.size(); ++i)
            nearest[i] = std::min(nearest[i], Vector3::Distance(t.Position(), points[i]));
        // The eleventh frame is about 1.5 units along the first leg, which is 4 units long, so
        // well before the corner.
        if (frame == 10) {
            // Facing along the path: on the first leg, along +x.
            EXPECT_GT(Vector3::Dot(t.Forward(), {1, 0, 0}), 0.9f);
        }
    }
    // About 16 units in 2 s: a frame moves some 0.13 units.
    for (float d : nearest) EXPECT_LT(d, 0.08f);
    // The object began at the origin, which is not in the point list: the path starts from the
    // current position and the closing segment returns there.
    EXPECT_EQ(t.Position(), Vector3{});
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TransformTweensTest, IncrementalPathLoopsCarryOnFromTheEnd) {
    TransformTweens::Path(t, {{1, 0, 0}, {2, 0, 1}}, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Incremental);
    // 90 frames are the three loops of 0.5 s. One pass ends at {2, 0, 1} from the origin, and each
    // later pass starts where the last ended, so three reach {6, 0, 3}.
    loop.RunFrames(90);
    EXPECT_NEAR(Vector3::Distance(t.Position(), {6, 0, 3}), 0, 1e-4);
}

// A small component with a colour, standing in for the interface's images.
class Swatch final : public Component {
    VANTLE_COMPONENT(Swatch)
public:
    Color color = Color::White();
};

TEST_F(TransformTweensTest, ColourAndAlphaOfAComponent) {
    auto* s = o->AddComponent<Swatch>();
    // Copied out now because the component is destroyed before the last checks ask about its
    // tweens.
    const ObjectId swatch = s->Id();
    TweenManager::To<Color>([s] { return s->color; }, [s](Color c) { s->color = c; }, Color{1, 0, 0.5f, 1},
                            0.5f, swatch)
        .SetEase(Ease::Linear);
    // Half of the 0.5 s from white: green goes 1 to 0 and stands at 0.5, blue goes 1 to 0.5 and
    // stands at 0.75.
    loop.RunFrames(15);
    EXPECT_NEAR(s->color.g, 0.5f, 1e-4);
    EXPECT_NEAR(s->color.b, 0.75f, 1e-4);
    loop.RunFrames(15);
    EXPECT_EQ(s->color, (Color{1, 0, 0.5f, 1}));

    TweenManager::ToAlpha([s] { return s->color; }, [s](Color c) { s->color = c; }, 0, 0.3f, swatch)
        .SetEase(Ease::InOutSine);
    // 9 of 18 frames; the sine ease is symmetric, so half the time is also half the way.
    loop.RunFrames(9);
    EXPECT_NEAR(s->color.a, 0.5f, 1e-3);
    EXPECT_EQ(s->color.b, 0.5f) << "only the alpha moves";
    // The alpha tween still has half its time to run, so it is the destruction and not its own end
    // that removes it.
    Destroy(s);
    loop.Frame();
    EXPECT_FALSE(TweenManager::IsTweening(swatch));
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

}  // namespace
