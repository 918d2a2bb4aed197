#pragma once
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace Vantle::Engine {

/// A vertex of lit geometry built on the CPU each frame (rope tubes and their hooks), in world space
/// with its own colour; the lit shader draws it as one identity instance.
struct LitVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color color;
};

/// How a rope is drawn.
struct RopeLook {
    /// The tube's radius and the sides around it.
    float radius = 0.045f;
    int sides = 8;
    /// The most a drawn rope hangs below the straight line between its ends: this fraction of that
    /// line plus `sagAllowance`. A slack rope (one end still flying) then stays in view; a taut one is
    /// drawn as simulated.
    float sagFraction = 0.08f;
    float sagAllowance = 0.15f;
    /// The hook on a rope's ends: its length along the rope's last segment, and its colour.
    float hookLength = 0.32f;
    Color hookColor{0.74f, 0.76f, 0.80f, 1};
    /// The frost rope: its tube this much thicker, and a cluster of crystals every `frostSpacing`
    /// along it, standing up to `frostLength` off the tube, in `frostColor`.
    float frostThickening = 1.5f;
    float frostSpacing = 0.26f;
    float frostLength = 0.2f;
    Color frostColor{0.93f, 0.98f, 1.0f, 1};
    /// The dart on each end of a dart rope: its length from the flights to the point.
    float dartLength = 0.75f;
};

/// `points` with their hang below the chord between the first and the last point scaled down so that
/// no point lies further from the chord than `look` allows; the ends stay where they are.
std::vector<Vector3> LimitSag(const std::vector<Vector3>& points, const RopeLook& look);

/// Appends a round tube of `look.radius` along `points` as triangles (u along the rope, v around it),
/// its rings turned by parallel transport so that it does not twist. Fewer than two distinct points
/// add nothing.
void AppendTube(std::vector<LitVertex>& out, const std::vector<Vector3>& points, Color color,
                const RopeLook& look);

/// Appends frost crystals along `points` (three spikes to a cluster, each cluster turned from the
/// last), standing out of a tube of `look.radius`.
void AppendFrost(std::vector<LitVertex>& out, const std::vector<Vector3>& points, const RopeLook& look);

/// Appends a dart with its point at `tip` flying along `direction` (unit length): a steel point and
/// shaft in `look.hookColor`, and four flights in `flights` at its back.
void AppendDart(std::vector<LitVertex>& out, Vector3 tip, Vector3 direction, Color flights,
                const RopeLook& look);

/// Appends a grappling hook at `tip` pointing along `direction` (unit length): a shank, a point and
/// three barbs bent back.
void AppendHook(std::vector<LitVertex>& out, Vector3 tip, Vector3 direction, const RopeLook& look);

}  // namespace Vantle::Engine
