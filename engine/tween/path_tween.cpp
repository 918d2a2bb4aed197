#include "engine/tween/path_tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Vantle::Engine {

PathTween::PathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     std::function<void(Quaternion)> rotationSetter, std::vector<Vector3> waypoints,
                     PathSettings settings)
    : getter(std::move(getter)),
      setter(std::move(setter)),
      rotationSetter(std::move(rotationSetter)),
      waypoints(std::move(waypoints)),
      settings(settings) {}

void PathTween::Capture() {
    std::vector<Vector3> points;
    points.reserve(waypoints.size() + 1);
    points.push_back(getter());
    for (const Vector3& p : waypoints)
        // A repeated point would make a segment of no length, where the look-ahead has no direction.
        if (Vector3::Distance(p, points.back()) > 1e-4f) points.push_back(p);
    path.emplace(std::move(points), settings.closed, settings.subdivisions);
}

void PathTween::Apply(float eased, int incrementalLoop) {
    const Vector3 here = path->PointAt(eased);
    const Vector3 loopOffset =
        (path->Samples().back() - path->Samples().front()) * static_cast<float>(incrementalLoop);
    setter(here + loopOffset);
    if (settings.lookAhead <= 0 || !rotationSetter) return;
    float ahead = eased + settings.lookAhead;
    ahead = settings.closed ? ahead - std::floor(ahead) : std::min(ahead, 1.0f);
    const Vector3 direction = path->PointAt(ahead) - here;
    // At the very end of an open path there is nothing ahead: keep the last facing.
    if (direction.SqrMagnitude() > 1e-10f) rotationSetter(Quaternion::LookRotation(direction, settings.up));
}

}  // namespace Vantle::Engine
