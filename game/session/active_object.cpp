#include "game/session/active_object.h"

#include <algorithm>

namespace Vantle::Scripts::Game {

void ActiveObject::Activate(int damage) {
    (void)damage;
}

void ActiveObject::Deactivate() {}

void ActiveObject::AddEndOfRopeController(IRopeEnd* end) {
    std::erase_if(endOfRopeControllers, [](const Engine::Ref<IRopeEnd>& e) { return !e; });
    endOfRopeControllers.emplace_back(end);
    if (static_cast<int>(endOfRopeControllers.size()) > MaxEndsOfRope) {
        // Take the oldest out before telling it to let go: letting go may call back into this list.
        Engine::Ref<IRopeEnd> oldest = endOfRopeControllers.front();
        endOfRopeControllers.erase(endOfRopeControllers.begin());
        if (oldest) oldest->DestroyTarget();
    }
    VANTLE_ASSERT(static_cast<int>(endOfRopeControllers.size()) <= MaxEndsOfRope);
}

void ActiveObject::DeactivateRopes() {
    // Letting go may change the list (an end can re-register or drop itself), so its length is
    // read again at every step.
    for (std::size_t i = 0; i < endOfRopeControllers.size(); ++i) {
        Engine::Ref<IRopeEnd> end = endOfRopeControllers[i];
        if (end) end->DestroyTarget();
    }
    endOfRopeControllers.clear();
}

void ActiveObject::OnDestroy() {
    DeactivateRopes();
}

}  // namespace Vantle::Scripts::Game
