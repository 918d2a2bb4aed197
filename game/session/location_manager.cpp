#include "game/session/location_manager.h"

namespace Vantle::Scripts::Game::Managers {

void LocationManager::Awake() {
    // Taken afresh from the copy: platforms switched off in the template are not part of the level.
    platforms.clear();
    for (PlatformManager* platform : gameObject().GetComponentsInChildren<PlatformManager>())
        platforms.emplace_back(platform);
}

}  // namespace Vantle::Scripts::Game::Managers
