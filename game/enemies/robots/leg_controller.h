#pragma once
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Scripts::Game::Controllers::Enemy {

class SpiderRobotController;

/// One leg of a spider robot: a chain of segment bodies of the spider's ragdoll. The first rope
/// activated on any segment breaks the leg: the segments fall off as a hinged chain and the spider
/// dies shortly after.
class LegController final : public Engine::Component {
    VANTLE_COMPONENT(LegController)
public:
    static void Describe(Engine::TypeBuilder<LegController>& t);

    /// Setting: the leg's segment bodies, from the hip outwards.
    std::vector<Engine::Ref<Engine::Rigidbody>> rigidbodies;

    /// Connects the leg to its spider and to the body part of every segment; called by the spider
    /// before its first frame, after it has dressed its body parts.
    void Activate(SpiderRobotController& spider);
    /// True once the leg has broken off.
    bool IsBroken() const { return isActive; }

protected:
    void OnDestroy() override;

private:
    void ActivateLeg();

    Engine::Ref<SpiderRobotController> spiderRobotController;
    bool isActive = false;
};

}  // namespace Vantle::Scripts::Game::Controllers::Enemy
