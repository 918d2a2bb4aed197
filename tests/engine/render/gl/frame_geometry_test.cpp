// The geometry the renderer builds on the CPU each frame: rope tubes, billboards, electric arcs,
// interface quads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/particles/particle.h"
#include "engine/render/gl/arc_geometry.h"
#include "engine/render/gl/flat_geometry.h"
#include "engine/render/gl/rope_geometry.h"
#include "engine/render/gl/ui_geometry.h"
#include "engine/render/texture.h"

using namespace Vantle::Engine;

namespace {

// The eye sits at z = -10 with its axes along x and y, so a point on the z axis is z + 10 away
// from it.
const CameraFrame kCamera{{0, 0, -10}, Vector3::Right(), Vector3::Up()};

// The distance from `p` to the polyline's nearest segment.
float DistanceToPolyline(Vector3 p, const std::vector<Vector3>& line) {
    float best = 1e9f;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vector3 a = line[i], ab = line[i + 1] - a;
        // The share of the segment at which `p` projects, held to its ends. For p = (3, 1, 0) and
        // a segment from the origin to (2, 0, 0) it is 6 / 4 = 1.5, held to 1, so the distance is
        // measured to the end point: about 1.41.
        const float t = std::clamp(Vector3::Dot(p - a, ab) / ab.SqrMagnitude(), 0.0f, 1.0f);
        // Two equal neighbouring points make `t` 0 / 0, a NaN. std::min returns its first argument
        // when the comparison is false, so with `best` first such a segment is passed over;
        // swapping the arguments would let the NaN through. The ropes below do hold doubled
        // points.
        best = std::min(best, (p - (a + ab * t)).Magnitude());
    }
    return best;
}

TEST(ElectricArcTest, AJaggedLineBetweenFixedEndsThatOnlyItsSeedChanges) {
    // The 0.1 comes back below as the width of the strip, and the 0.16 as the jag that bounds the
    // zigzag.
    const ArcStroke stroke{{0, 1, 0}, {2, 1, 0}, Color::White(), 0.1f, 0.16f, 7};
    const std::vector<Vector3> points = ArcPoints(stroke);
    ASSERT_GE(points.size(), 5u) << "a 2 m arc bends at least three times";
    EXPECT_EQ(points.front(), stroke.from);
    EXPECT_EQ(points.back(), stroke.to);
    float farthest = 0;
    for (Vector3 p : points) farthest = std::max(farthest, DistanceToPolyline(p, {stroke.from, stroke.to}));
    EXPECT_GT(farthest, 0.05f) << "it zigzags";
    // The bound is about 0.453: room for an offset of twice the jag along each of two directions
    // at right angles.
    EXPECT_LE(farthest, 0.16f * 2 * std::sqrt(2.0f) + 1e-4f) << "within its jag of the straight line";
    EXPECT_EQ(ArcPoints(stroke), points) << "the same seed draws the same arc";
    ArcStroke next = stroke;
    next.seed = 8;
    EXPECT_NE(ArcPoints(next), points) << "the next jag moves it";
    next.to = next.from;
    // Ends on one place leave no direction to draw along, so no points come back.
    EXPECT_TRUE(ArcPoints(next).empty());

    // Strips facing the eye, the arc and its fork: two triangles a stretch, uv across the strip.
    std::vector<FlatVertex> quads;
    AppendArc(quads, stroke, kCamera.position);
    // At least, not exactly: the fork adds quads beyond those of the main line.
    ASSERT_GE(quads.size(), (points.size() - 1) * 6);
    EXPECT_EQ(quads.size() % 6, 0u);
    for (const FlatVertex& v : quads) {
        EXPECT_FLOAT_EQ(v.uv.x, 0.5f);
        EXPECT_TRUE(v.uv.y == 0 || v.uv.y == 1);
    }
    // Looks at the main arc alone, relying on AppendArc writing its quads before the fork's. The
    // first two vertices of a quad lie on opposite edges of the strip, so their difference is its
    // width.
    for (std::size_t i = 0; i < (points.size() - 1) * 6; i += 6) {
        const Vector3 across = quads[i + 1].position - quads[i].position;
        EXPECT_NEAR(across.Magnitude(), 0.1f, 1e-4f);
        EXPECT_NEAR(Vector3::Dot(across.Normalized(), (kCamera.position - quads[i].position).Normalized()), 0,
                    0.05f)
            << "the strip faces the eye";
    }
}

TEST(RopeTubeTest, ARoundTubeAlongTheRopeWithOutwardNormals) {
    // A rope bending round a quarter circle out of the x-y plane, with two particles on one place.
    std::vector<Vector3> points;
    // Nine points on a curve of radius 2 that climbs 0.5 a step, from the origin to (2, 4, 2). It
    // bends in all three axes, so a tube built for a flat rope would fail.
    for (int i = 0; i <= 8; ++i) {
        const float a = 1.5707963f * static_cast<float>(i) / 8;
        points.push_back({2 * std::sin(a), 0.5f * static_cast<float>(i), 2 - 2 * std::cos(a)});
        // The twin makes a segment of no length, which has no direction to build a ring around. It
        // has to be dropped: the count below is for eight segments, not nine.
        if (i == 3) points.push_back(points.back());
    }
    RopeLook look;
    look.radius = 0.1f;
    std::vector<LitVertex> out;
    AppendTube(out, points, {1, 0, 0, 1}, look);
    ASSERT_EQ(out.size(), 8u * static_cast<std::size_t>(look.sides) * 6)
        << "eight segments once the twin goes";
    for (const LitVertex& v : out) {
        EXPECT_NEAR(v.normal.Magnitude(), 1, 1e-4f);
        // On the surface, round the axis; the normal points away from it.
        EXPECT_NEAR(DistanceToPolyline(v.position, points), 0.1f, 0.01f);
        // Moving 0.05 along an outward normal takes the point from about 0.1 to about 0.15 from
        // the axis; an inward one would bring it to about 0.05.
        EXPECT_GT(DistanceToPolyline(v.position + v.normal * 0.05f, points), 0.1f);
        EXPECT_EQ(v.color, (Color{1, 0, 0, 1}));
    }
    std::vector<LitVertex> none;
    AppendTube(none, {{1, 1, 1}, {1, 1, 1}}, Color::White(), look);
    EXPECT_TRUE(none.empty()) << "a rope of one place is no tube";
}

TEST(RopeTubeTest, ASlackRopeHangsNoLowerThanAllowedAndATautOneAsItIs) {
    RopeLook look;
    // With the allowance at 0, the limit is 0.1 x the 10 units between the ends = 1 unit.
    look.sagFraction = 0.1f;
    look.sagAllowance = 0;
    // Ten units between the ends, hanging four units below the middle: drawn at most one unit down.
    std::vector<Vector3> slack;
    for (int i = 0; i <= 10; ++i) {
        const float x = static_cast<float>(i);
        // A parabola that is 0 at both ends: x = 2 gives -4 x (1 - 9 / 25) = -2.56, and x = 5
        // gives -4.
        slack.push_back({x, -4 * (1 - (x - 5) * (x - 5) / 25), 0});
    }
    const std::vector<Vector3> drawn = LimitSag(slack, look);
    ASSERT_EQ(drawn.size(), slack.size());
    EXPECT_EQ(drawn.front(), slack.front()) << "the ends stay on what they hold";
    EXPECT_EQ(drawn.back(), slack.back());
    float lowest = 0;
    for (const Vector3& p : drawn) lowest = std::min(lowest, p.y);
    EXPECT_NEAR(lowest, -1, 0.05f);
    EXPECT_LT(drawn[5].y, -0.9f) << "still a curve, hanging where it hung";

    // Sags 0.05 over a span of 2, inside the limit of 0.2, so the points must come back exactly
    // equal and not merely close.
    const std::vector<Vector3> taut{{0, 0, 0}, {1, -0.05f, 0}, {2, 0, 0}};
    EXPECT_EQ(LimitSag(taut, look), taut);
}

TEST(RopeTubeTest, FrostStandsOutAlongTheWholeRopeAndADartPointsWhereItFlies) {
    // A bent rope 2.6 units long.
    const std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1.6f, 0}};
    RopeLook look;
    std::vector<LitVertex> frost;
    AppendFrost(frost, points, look);
    ASSERT_FALSE(frost.empty());
    // Starting values beyond the rope, so that the first vertex measured replaces them.
    float reach = 0, firstX = 9, lastY = -9;
    for (const LitVertex& v : frost) {
        const float off = DistanceToPolyline(v.position, points);
        reach = std::max(reach, off);
        EXPECT_EQ(v.color, look.frostColor);
        // Counts just the vertices low down, by the level stretch that starts at x = 0; the
        // upright stretch stands at x = 1.
        if (v.position.y < 0.5f) firstX = std::min(firstX, v.position.x);
        lastY = std::max(lastY, v.position.y);
    }
    // The crystals clear the tube, and no further than their length; they run from end to end.
    EXPECT_GT(reach, look.radius + look.frostLength * 0.5f);
    EXPECT_LT(reach, look.radius + look.frostLength + 0.01f);
    // Frost starts within one spacing of the end at x = 0 and, by the next check, comes within one
    // spacing of the end at y = 1.6. So it carries on past the doubled point and round the corner.
    EXPECT_LT(firstX, look.frostSpacing);
    EXPECT_GT(lastY, 1.6f - look.frostSpacing);

    std::vector<LitVertex> dart;
    // Flying along z, the dart has its length in z and its spread in x and y, which is how the
    // loop below measures it.
    const Vector3 tip{0, 0, 2}, flies{0, 0, 1};
    const Color flights{0, 1, 0, 1};
    AppendDart(dart, tip, flies, flights, look);
    ASSERT_FALSE(dart.empty());
    float front = -9, back = 9, span = 0;
    for (const LitVertex& v : dart) {
        front = std::max(front, v.position.z);
        back = std::min(back, v.position.z);
        // The flights are told from the shaft by their colour.
        if (v.color == flights) span = std::max(span, std::hypot(v.position.x, v.position.y));
    }
    EXPECT_NEAR(front, tip.z, 1e-4f);
    // The tail reaches 8% of the dart's length further back, so from end to end it is 1.08
    // lengths.
    EXPECT_NEAR(back, tip.z - look.dartLength - look.dartLength * 0.08f, 1e-3f);
    EXPECT_GT(span, 4 * look.radius) << "the flights spread wider than the shaft";
}

TEST(BillboardTest, ParticlesAgeFadeAndFaceTheCameraFarthestFirst) {
    ParticleLook look;
    look.endColor = {1, 1, 1, 0};
    look.endSize = 3;
    // Switches off the smallest size on screen, so that the sizes checked first come from ageing
    // alone.
    look.minScreenSize = 0;
    // Born with a second to live: `near` is brand new, `far` half way, `gone` at its very end.
    Particle near{{0, 0, 0}, {}, {1, 0, 0, 1}, 0.5f, 1, 1};
    Particle far{{0, 0, 5}, {}, {0, 0, 1, 1}, 2, 0.5f, 1};
    // With 0.001 of its one second left, its alpha has fallen to about 0.001.
    Particle gone{{0, 0, 1}, {}, {0, 1, 0, 1}, 1, 0.001f, 1};
    std::vector<Billboard> billboards;
    // Passed nearest first, at 10 and 15 units from the eye, so the order checked below has to
    // come from sorting.
    AppendBillboards(billboards, {near, far, gone}, look, kCamera.position);
    ASSERT_EQ(billboards.size(), 2u) << "a particle faded to nothing is not drawn";
    std::vector<FlatVertex> out;
    AppendBillboardQuads(out, billboards, kCamera);
    // Six vertices a quad: 0 to 5 belong to `far`, 6 to 11 to `near`.
    ASSERT_EQ(out.size(), 12u);
    EXPECT_EQ(out[0].color, (Color{0, 0, 1, 0.5f})) << "blending needs back to front; half way, half faded";
    EXPECT_EQ(out[6].color, near.color);
    // The end size multiplies the particle's own: half way from 1 to 3 is 2, and 2 x 2 = 4. Corner
    // 0 to 1 runs along x, corner 1 to 2 along y.
    EXPECT_NEAR(out[1].position.x - out[0].position.x, 4, 1e-5f) << "grown to twice its size half way";
    EXPECT_NEAR(out[2].position.y - out[1].position.y, 4, 1e-5f);
    EXPECT_NEAR(out[8].position.z, 0, 1e-6f) << "in the camera's plane";

    // Far away, a small particle keeps a readable size.
    look.minScreenSize = 0.01f;
    // AppendBillboards adds to what is there, so the two earlier billboards must go before the
    // count below.
    billboards.clear();
    AppendBillboards(billboards, {Particle{{0, 0, 190}, {}, Color::White(), 0.1f, 1, 1}}, look,
                     kCamera.position);
    ASSERT_EQ(billboards.size(), 1u);
    // The particle is 190 + 10 = 200 units from the eye, and 200 x 0.01 = 2 takes the place of its
    // own 0.1.
    EXPECT_NEAR(billboards[0].size, 2, 1e-4f);
}

TEST(UiGeometryTest, RunsBreakOnlyWhereTheTextureChanges) {
    Texture atlasPicture, spritePicture;
    const Texture* atlas = &atlasPicture;
    const Texture* sprite = &spritePicture;
    std::vector<UiQuad> quads{
        {{0, 0}, {10, 10}, Color::White(), nullptr},
        {{0, 0}, {10, 10}, Color::White(), nullptr},
        {{0, 0}, {10, 10}, Color::White(), atlas},
        {{0, 0}, {0, 10}, Color::White(), sprite},   // no area: left out, and it must not split the run
        {{0, 0}, {10, 10}, Color::Clear(), sprite},  // invisible: left out too
        {{0, 0}, {10, 10}, Color::White(), atlas},
        {{0, 0}, {10, 10}, Color::White(), nullptr},
    };
    std::vector<UiVertex> vertices;
    std::vector<UiRun> runs;
    // Five of the seven quads are kept: two plain, two from the atlas, one plain, giving runs of
    // 12, 12 and 6 vertices. The last plain quad does not join the first run, since that would
    // draw it before the atlas quads it follows.
    BuildUiGeometry(quads, vertices, runs);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].texture, nullptr);
    EXPECT_EQ(runs[0].vertexCount, 12);
    EXPECT_EQ(runs[1].texture, atlas);
    EXPECT_EQ(runs[1].firstVertex, 12);
    EXPECT_EQ(runs[1].vertexCount, 12);
    EXPECT_EQ(runs[2].firstVertex, 24);
    EXPECT_EQ(vertices.size(), 30u);
}

TEST(UiGeometryTest, UvMinBelongsToTheUpperLeftCorner) {
    // Covers x from 100 to 150 and y from 200 to 220, with y growing upwards, so the upper left
    // corner is (100, 220) and takes uv (0.25, 0.5).
    std::vector<UiQuad> quads{{{100, 200}, {50, 20}, Color::White(), nullptr, {0.25f, 0.5f}, {0.75f, 1}}};
    std::vector<UiVertex> vertices;
    std::vector<UiRun> runs;
    BuildUiGeometry(quads, vertices, runs);
    ASSERT_EQ(vertices.size(), 6u);
    for (const UiVertex& v : vertices) {
        // Comparing floats exactly works here because 100 + 50 and 200 + 20 have no rounding.
        const bool upper = v.position.y == 220, left = v.position.x == 100;
        EXPECT_TRUE(upper || v.position.y == 200);
        EXPECT_TRUE(left || v.position.x == 150);
        EXPECT_EQ(v.uv.x, left ? 0.25f : 0.75f);
        EXPECT_EQ(v.uv.y, upper ? 0.5f : 1.0f) << "texture rows run from the top";
    }
}

}  // namespace
