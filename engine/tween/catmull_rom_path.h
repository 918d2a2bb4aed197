#pragma once
// A Catmull-Rom curve through way points, sampled into a polyline so that it can be followed at
// constant speed (a position by fraction of length rather than by curve parameter).
// Ours: tweeny has no spatial curves, and no package we use has a constant-speed Catmull-Rom.
#include <vector>

#include "engine/math/vector3.h"

namespace Vantle::Engine {

/// A smooth path through every way point, open or closed back to the first one.
class CatmullRomPath {
public:
    /// Needs at least one way point; `subdivisions` samples per segment between two way points.
    CatmullRomPath(std::vector<Vector3> waypoints, bool closed, int subdivisions = 10);

    /// The point at `fraction` of the path's length; 0 is the first way point, 1 the last (the first
    /// again for a closed path). Values outside [0, 1] are clamped.
    Vector3 PointAt(float fraction) const;
    /// Length of the sampled polyline.
    float Length() const { return lengths.back(); }
    /// The polyline: every way point is one of its samples.
    const std::vector<Vector3>& Samples() const { return samples; }

private:
    std::vector<Vector3> samples;
    std::vector<float> lengths;  // distance along the polyline at each sample
};

}  // namespace Vantle::Engine
