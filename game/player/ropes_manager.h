#pragma once
#include <deque>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Vantle::Scripts::Game::Controllers::Player {
class RopeController;
}

namespace Vantle::Scripts::Game::Managers {

/// Keeps the connected ropes of the level (both ends stuck) and caps them: beyond `MaxRopesCount`
/// the oldest rope is destroyed. One per level scene; the shooter hands it to every rope it makes.
class RopesManager final : public Engine::Component {
    VANTLE_COMPONENT(RopesManager)
public:
    using RopeController = Controllers::Player::RopeController;

    /// Most connected ropes kept at once.
    static constexpr int MaxRopesCount = 5;

    /// A rope whose two ends have just stuck; called by the rope itself.
    void AddRope(RopeController* rope);
    /// Destroys the oldest rope while more than `MaxRopesCount` remain.
    void CheckIfCanRemoveRope();
    /// The connected ropes, oldest first.
    const std::deque<Engine::Ref<RopeController>>& Ropes() const { return ropes; }

private:
    std::deque<Engine::Ref<RopeController>> ropes;
};

}  // namespace Vantle::Scripts::Game::Managers
