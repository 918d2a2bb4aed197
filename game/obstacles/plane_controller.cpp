/*
 * Sends up to four transforms round closed paths with endless tweens. Awake starts each one
 * through Fly, and nothing needs updating afterwards.
 */
#include "game/obstacles/plane_controller.h"

#include "engine/reflection/field_codec.h"
#include "engine/reflection/type_builder.h"
#include "engine/tween/transform_tweens.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

void PlaneController::Describe(Engine::TypeBuilder<PlaneController>& t) {
    t.Field("wayPoints1", &PlaneController::wayPoints1)
        .Field("wayPoints2", &PlaneController::wayPoints2)
        .Field("wayPoints3", &PlaneController::wayPoints3)
        .Field("wayPoints4", &PlaneController::wayPoints4)
        .Field("plane1", &PlaneController::plane1)
        .Field("plane2", &PlaneController::plane2)
        .Field("plane3", &PlaneController::plane3)
        .Field("plane4", &PlaneController::plane4);
}

void PlaneController::Awake() {
    Fly(plane1.Get(), wayPoints1);
    Fly(plane2.Get(), wayPoints2);
    Fly(plane3.Get(), wayPoints3);
    Fly(plane4.Get(), wayPoints4);
}

void PlaneController::Fly(Engine::Transform* plane,
                          const std::vector<Engine::Ref<Engine::Transform>>& wayPoints) {
    // An unassigned plane or one without usable way points simply stays put, so fewer than four
    // may be set up.
    if (!plane) return;
    std::vector<Engine::Vector3> points;
    // Positions are read once here, so moving a way point later does not change the path.
    for (const auto& point : wayPoints)
        if (point) points.push_back(point->Position());
    if (points.empty()) return;
    Engine::PathSettings path;
    path.closed = true;
    path.subdivisions = 10;
    path.lookAhead = 0.01f;
    // Linear easing keeps the pace even, with no slowing where one lap joins the next.
    Engine::TransformTweens::Path(*plane, points, LapTime, path)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Incremental);
}

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
