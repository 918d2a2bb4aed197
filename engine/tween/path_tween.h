#pragma once
// A move along a Catmull-Rom path through way points, at constant speed, optionally turning to face
// a little ahead along the path.
// Ours, over our own `CatmullRomPath`: tweeny has no spatial curves.
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/tween/catmull_rom_path.h"
#include "engine/tween/tween.h"

namespace Vantle::Engine {

/// How a path tween is built.
struct PathSettings {
    /// Back to the start point at the end.
    bool closed = false;
    /// Samples per segment between two way points.
    int subdivisions = 10;
    /// When above 0, the object faces the point this fraction of the path ahead (0.01 is 1%).
    float lookAhead = 0;
    /// The up direction kept while facing ahead.
    Vector3 up = Vector3::Up();
    /// Way points and positions are the object's local ones.
    bool local = false;
};

/// Tweens a position along a path that starts where the object is when the tween starts and goes
/// through `waypoints` in order (a first way point equal to the start is dropped).
class PathTween final : public Tween {
public:
    PathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
              std::function<void(Quaternion)> rotationSetter, std::vector<Vector3> waypoints,
              PathSettings settings);

    /// The path, once the tween has started.
    const CatmullRomPath* Path() const { return path ? &*path : nullptr; }

protected:
    void Capture() override;
    void Apply(float eased, int incrementalLoop) override;

private:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    std::function<void(Quaternion)> rotationSetter;
    std::vector<Vector3> waypoints;
    PathSettings settings;
    std::optional<CatmullRomPath> path;
};

}  // namespace Vantle::Engine
