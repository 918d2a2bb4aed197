#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Vantle::Scripts::Game::Controllers::Obstacles {

/// Scenery: up to four planes that fly for ever round closed paths through their way points, one
/// lap every 30 s, nose ahead.
class PlaneController final : public Engine::Component {
    VANTLE_COMPONENT(PlaneController)
public:
    static constexpr float LapTime = 30;

    static void Describe(Engine::TypeBuilder<PlaneController>& t);

protected:
    void Awake() override;

private:
    void Fly(Engine::Transform* plane, const std::vector<Engine::Ref<Engine::Transform>>& wayPoints);

    std::vector<Engine::Ref<Engine::Transform>> wayPoints1, wayPoints2, wayPoints3, wayPoints4;
    Engine::Ref<Engine::Transform> plane1, plane2, plane3, plane4;
};

}  // namespace Vantle::Scripts::Game::Controllers::Obstacles
