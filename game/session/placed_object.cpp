/*
 * Climbs from a part towards its root to find the object whose name stands for it.
 */
#include "game/session/placed_object.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/session/platform_manager.h"

namespace Vantle::Scripts::Game {

std::string PlacedObjectName(const Engine::Transform& part) {
    const Engine::Transform* at = &part;
    while (const Engine::Transform* parent = at->Parent()) {
        // For root, platform, "Spikes 1", blade, the climb from the blade stops at "Spikes 1".
        if (!parent->Parent() || parent->GetComponent<Managers::PlatformManager>()) break;
        at = parent;
    }
    return at->gameObject().Name();
}

}  // namespace Vantle::Scripts::Game
