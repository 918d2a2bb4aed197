#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/gl/flat_geometry.h"

namespace Vantle::Engine {

/// How one electric arc is drawn: a jagged line through `Jags(length)` bends, each bend pushed off the
/// straight line by up to `jag` of the arc's length (most in the middle, none at the ends), and a
/// shorter fork off one bend. Each stretch is a camera-facing strip as wide as `width`.
struct ArcStroke {
    Vector3 from;
    Vector3 to;
    Color color;
    float width = 0.1f;
    float jag = 0.16f;
    /// The seed of this drawing's jags: the same seed draws the same arc.
    std::uint32_t seed = 0;
};

/// The points of the jagged line of `stroke`, from its start to its end (which stay where they are).
std::vector<Vector3> ArcPoints(const ArcStroke& stroke);

/// Appends the strips of `stroke` (and its fork) facing `eye`, as triangles. The uv of each strip runs
/// across it (u 0.5, v 0 to 1), which the glow shader draws brightest along the middle. A stroke with
/// both ends in one place adds nothing.
void AppendArc(std::vector<FlatVertex>& out, const ArcStroke& stroke, Vector3 eye);

}  // namespace Vantle::Engine
