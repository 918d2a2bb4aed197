#pragma once
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace Vantle::Engine {

struct Particle;
struct ParticleLook;

/// A vertex of the unlit world-space geometry built each frame (particle billboards, the flash).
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

/// One particle as it is drawn this frame: where, how large and in what colour, after its system's
/// look has aged it.
struct Billboard {
    Vector3 position;
    float size = 0;
    Color color;
    float distanceSquared = 0;  // from the eye, for sorting
};

/// Appends `particles` aged by `look` to `out`, each at least `look.minScreenSize` of its distance
/// from the eye across, leaving out the ones faded to nothing.
void AppendBillboards(std::vector<Billboard>& out, const std::vector<Particle>& particles,
                      const ParticleLook& look, Vector3 eye);

/// Appends one camera-facing square per billboard, the farthest first so that alpha blending layers
/// them correctly; uv covers each square 0..1.
void AppendBillboardQuads(std::vector<FlatVertex>& out, std::vector<Billboard>& billboards,
                          const CameraFrame& camera);

}  // namespace Vantle::Engine
