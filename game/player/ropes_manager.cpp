#include "game/player/ropes_manager.h"

#include <algorithm>

#include "game/player/rope_controller.h"

namespace Vantle::Scripts::Game::Managers {

void RopesManager::AddRope(RopeController* rope) {
    ropes.emplace_back(rope);
    CheckIfCanRemoveRope();
}

void RopesManager::CheckIfCanRemoveRope() {
    // Ropes that went another way (a miss elsewhere, an enemy dropping its ropes) no longer count:
    // left in the queue they would make the cap destroy a live rope while fewer than five hold.
    std::erase_if(ropes, [](const Engine::Ref<RopeController>& r) { return !r || r->IsDestroyed(); });
    if (static_cast<int>(ropes.size()) <= MaxRopesCount) return;
    RopeController* oldest = ropes.front().Get();
    ropes.pop_front();
    VANTLE_ASSERT(static_cast<int>(ropes.size()) <= MaxRopesCount);  // ropes are added one at a time
    oldest->DestroyRope();
}

}  // namespace Vantle::Scripts::Game::Managers
