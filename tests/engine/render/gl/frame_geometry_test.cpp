// The geometry the renderer builds on the CPU each frame: rope strips, billboards, interface quads.
#include <gtest/gtest.h>

#include "engine/particles/particle.h"
#include "engine/render/gl/flat_geometry.h"
#include "engine/render/gl/ui_geometry.h"
#include "engine/render/texture.h"

using namespace Vantle::Engine;

namespace {

const CameraFrame kCamera{{0, 0, -10}, Vector3::Right(), Vector3::Up()};

TEST(RopeStripTest, FacesTheCameraAtTheRopesWidth) {
    // A rope bending from along x to along y: the strip must turn with it and stay square to the view.
    const std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}};
    std::vector<FlatVertex> out;
    AppendRopeStrip(out, points, 0.2f, Color::White(), kCamera);
    ASSERT_EQ(out.size(), (points.size() - 1) * 6);
    for (std::size_t s = 0; s + 1 < points.size(); ++s) {
        const FlatVertex& left = out[s * 6];       // a: the first point, one side
        const FlatVertex& right = out[s * 6 + 1];  // b: the first point, the other side
        Vector3 across = right.position - left.position;
        EXPECT_NEAR(across.Magnitude(), 0.2f, 1e-5f) << "segment " << s;
        Vector3 tangent = points[s + 1] - points[s > 0 ? s - 1 : 0];
        EXPECT_NEAR(Vector3::Dot(across, kCamera.position - points[s]), 0, 1e-5f)
            << "square to the line of sight";
        EXPECT_NEAR(Vector3::Dot(across, tangent), 0, 1e-5f) << "square to the rope";
        EXPECT_NEAR(((left.position + right.position) * 0.5f - points[s]).Magnitude(), 0, 1e-5f);
        EXPECT_EQ(left.uv.y, 0);
        EXPECT_EQ(right.uv.y, 1);
    }
}

TEST(RopeStripTest, SurvivesDegenerateRopes) {
    std::vector<FlatVertex> out;
    AppendRopeStrip(out, {{1, 1, 1}}, 0.1f, Color::White(), kCamera);
    EXPECT_TRUE(out.empty()) << "one point is no rope";
    // Particles on top of each other and a rope pointing straight at the camera give no side direction.
    AppendRopeStrip(out, {{0, 0, 0}, {0, 0, 0}, {0, 0, 1}}, 0.1f, Color::White(), kCamera);
    ASSERT_EQ(out.size(), 12u);
    for (const FlatVertex& v : out) {
        EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y) &&
                    std::isfinite(v.position.z));
    }
    EXPECT_NEAR((out[1].position - out[0].position).Magnitude(), 0.1f, 1e-5f)
        << "falls back to the camera's right";
}

TEST(BillboardTest, SquaresFaceTheCameraFarthestFirst) {
    Particle near{{0, 0, 0}, {}, {1, 0, 0, 1}, 0.5f, 1, 1};
    Particle far{{0, 0, 5}, {}, {0, 0, 1, 1}, 2, 1, 1};
    std::vector<FlatVertex> out;
    AppendBillboards(out, {&near, &far}, kCamera);
    ASSERT_EQ(out.size(), 12u);
    EXPECT_EQ(out[0].color, far.color) << "blending needs back to front";
    EXPECT_EQ(out[6].color, near.color);
    EXPECT_NEAR(out[1].position.x - out[0].position.x, 2, 1e-5f) << "the size is the full width";
    EXPECT_NEAR(out[2].position.y - out[1].position.y, 2, 1e-5f);
    EXPECT_NEAR(out[8].position.z, 0, 1e-6f) << "in the camera's plane";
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
    std::vector<UiQuad> quads{{{100, 200}, {50, 20}, Color::White(), nullptr, {0.25f, 0.5f}, {0.75f, 1}}};
    std::vector<UiVertex> vertices;
    std::vector<UiRun> runs;
    BuildUiGeometry(quads, vertices, runs);
    ASSERT_EQ(vertices.size(), 6u);
    for (const UiVertex& v : vertices) {
        const bool upper = v.position.y == 220, left = v.position.x == 100;
        EXPECT_TRUE(upper || v.position.y == 200);
        EXPECT_TRUE(left || v.position.x == 150);
        EXPECT_EQ(v.uv.x, left ? 0.25f : 0.75f);
        EXPECT_EQ(v.uv.y, upper ? 0.5f : 1.0f) << "texture rows run from the top";
    }
}

}  // namespace
