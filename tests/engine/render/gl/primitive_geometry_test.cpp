/*
 * Checks the triangle meshes that BuildPrimitive makes for the built-in shapes. One table,
 * kShapes, drives two parameterized suites: the first measures bounds, normals and winding for all
 * the shapes, the second looks for holes in the closed ones. Both walk the index list three
 * entries at a time, as one triangle. The hole check works on rounded positions instead of
 * indices, because vertices split at seams would otherwise look like open edges.
 */
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "engine/render/gl/primitive_geometry.h"

using namespace Vantle::Engine;

namespace {

struct Shape {
    const char* name;
    PrimitiveMesh mesh;
    Vector3 halfExtent;  // the documented size: the bounds must reach exactly this far
    // Picks how the winding test finds the outward direction, and must be true for any shape the
    // hole test receives.
    bool closed;
};

// Order matters: the closed suite takes the first five entries, so a new closed shape goes before
// the quad and that range must grow with it.
const Shape kShapes[] = {
    {"box", PrimitiveMesh::Box, {0.5f, 0.5f, 0.5f}, true},
    {"sphere", PrimitiveMesh::Sphere, {0.5f, 0.5f, 0.5f}, true},
    {"capsule", PrimitiveMesh::Capsule, {0.5f, 1, 0.5f}, true},
    {"cylinder", PrimitiveMesh::Cylinder, {0.5f, 1, 0.5f}, true},
    {"cone", PrimitiveMesh::Cone, {0.5f, 0.5f, 0.5f}, true},
    {"quad", PrimitiveMesh::Quad, {0.5f, 0.5f, 0}, false},
};

// Positions rounded, so that vertices split for normals or uvs count as one point.
std::tuple<int, int, int> Key(Vector3 p) {
    // The grid is 1e-4 units wide: 0.5 and 0.50003 both become 5000 and count as one point, while
    // 0.5002 becomes 5002.
    return {static_cast<int>(std::lround(p.x * 1e4f)), static_cast<int>(std::lround(p.y * 1e4f)),
            static_cast<int>(std::lround(p.z * 1e4f))};
}

class PrimitiveGeometryTest : public ::testing::TestWithParam<Shape> {};

TEST_P(PrimitiveGeometryTest, HasTheDocumentedSizeAndFacesOutward) {
    const Shape& shape = GetParam();
    const MeshData mesh = BuildPrimitive(shape.mesh);
    ASSERT_FALSE(mesh.indices.empty());
    // The loops below read indices i, i + 1 and i + 2, so a leftover index would send them past
    // the end.
    ASSERT_EQ(mesh.indices.size() % 3, 0u);

    // The bounds start inside out, so the first vertex replaces both corners.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const MeshVertex& v : mesh.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
        EXPECT_NEAR(v.normal.Magnitude(), 1, 1e-4f);
        EXPECT_GE(v.uv.x, 0);
        EXPECT_LE(v.uv.y, 1);
    }
    EXPECT_NEAR(hi.x, shape.halfExtent.x, 1e-4f);
    EXPECT_NEAR(hi.y, shape.halfExtent.y, 1e-4f);
    EXPECT_NEAR(hi.z, shape.halfExtent.z, 1e-4f);
    EXPECT_NEAR(lo.y, -shape.halfExtent.y, 1e-4f) << "centred on the object";

    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const MeshVertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                         &c = mesh.vertices[mesh.indices[i + 2]];
        // The cross product follows the winding order, and its length is twice the triangle's
        // area. It is zero when corners coincide or lie on one line, and then no direction could
        // be tested.
        Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(face.SqrMagnitude(), 0) << "triangle " << i / 3 << " has no area";
        // Every shape is convex about its centre, so an outward face points away from it; the quad
        // faces a camera looking along +z.
        Vector3 outward = shape.closed ? (a.position + b.position + c.position) / 3 : Vector3::Back();
        EXPECT_GT(Vector3::Dot(face, outward), 0) << shape.name << " triangle " << i / 3 << " faces inward";
        // Smooth shading tilts vertex normals away from the flat face, so their sum only has to
        // lie within 90 degrees of it.
        EXPECT_GT(Vector3::Dot(face, a.normal + b.normal + c.normal), 0) << "normals disagree with winding";
    }
}

// A fixture type of its own lets this suite be instantiated with fewer shapes than its base.
class ClosedPrimitiveTest : public PrimitiveGeometryTest {};

TEST_P(ClosedPrimitiveTest, HasNoHoles) {
    const Shape& shape = GetParam();
    ASSERT_TRUE(shape.closed);
    const MeshData mesh = BuildPrimitive(shape.mesh);
    // In a closed surface each edge is shared by exactly two triangles, once in each direction.
    std::map<std::pair<std::tuple<int, int, int>, std::tuple<int, int, int>>, int> directed;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        for (int e = 0; e < 3; ++e) {
            auto from = Key(mesh.vertices[mesh.indices[i + e]].position);
            // The remainder wraps the last corner to the first, giving the edges 0-1, 1-2 and 2-0.
            auto to = Key(mesh.vertices[mesh.indices[i + (e + 1) % 3]].position);
            ++directed[{from, to}];
        }
    // Neighbours wound alike run along their shared edge in opposite directions. A flipped
    // triangle therefore shows up as a count of 2, and a missing one as an edge without its
    // reverse.
    for (const auto& [edge, count] : directed) {
        EXPECT_EQ(count, 1) << shape.name << ": an edge is used twice the same way";
        auto reverse = directed.find({edge.second, edge.first});
        EXPECT_TRUE(reverse != directed.end() && reverse->second == 1) << shape.name << ": an open edge";
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// within a suite.
auto ShapeName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveGeometryTest, ::testing::ValuesIn(kShapes), ShapeName);
// The quad (last) is open by design.
INSTANTIATE_TEST_SUITE_P(Primitives, ClosedPrimitiveTest, ::testing::ValuesIn(kShapes, kShapes + 5),
                         ShapeName);

}  // namespace
