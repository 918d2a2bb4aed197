#pragma once
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace Vantle::Engine {

struct Particle;

/// A vertex of the unlit world-space geometry built each frame (rope strips, particle billboards).
struct FlatVertex {
    Vector3 position;
    Color color;
    Vector2 uv;
};

/// Where the camera is and how it is turned, for geometry that faces it.
struct CameraFrame {
    Vector3 position;
    Vector3 right;
    Vector3 up;
};

/// Appends a strip of `width` along `points` that turns about the rope's line to face the camera,
/// as two triangles per segment; v runs 0..1 across the strip. Fewer than two points add nothing.
void AppendRopeStrip(std::vector<FlatVertex>& out, const std::vector<Vector3>& points, float width,
                     Color color, const CameraFrame& camera);

/// Appends one camera-facing square per particle (its size across, its colour), the farthest first so
/// that alpha blending layers them correctly; uv covers each square 0..1.
void AppendBillboards(std::vector<FlatVertex>& out, const std::vector<const Particle*>& particles,
                      const CameraFrame& camera);

}  // namespace Vantle::Engine
