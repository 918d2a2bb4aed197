#pragma once
// A jump: a straight move to the end point with `count` parabolic hops of `height` on top of it.
// Ours: tweeny has no spatial paths; a jump is a line plus a parabola per hop.
#include <functional>

#include "engine/math/vector3.h"
#include "engine/tween/tween.h"

namespace Vantle::Engine {

/// Tweens a position along hops. The hops ride on the line from start to end, each reaching
/// `height` above it halfway, and the tween ends exactly at the end point.
class JumpTween final : public Tween {
public:
    JumpTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float height,
              int count, Vector3 up = Vector3::Up());

protected:
    void Capture() override;
    void Apply(float eased, int incrementalLoop) override;

private:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    Vector3 start;
    Vector3 end;
    float height;
    int count;
    Vector3 up;
};

}  // namespace Vantle::Engine
