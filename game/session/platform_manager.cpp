#include "game/session/platform_manager.h"

namespace Vantle::Scripts::Game::Managers {
namespace {

template <typename T>
std::vector<Engine::Ref<T>> Collect(const Engine::GameObject& root) {
    std::vector<Engine::Ref<T>> out;
    for (T* found : root.GetComponentsInChildren<T>()) out.emplace_back(found);
    return out;
}

}  // namespace

void PlatformManager::Awake() {
    // A copy of a platform carries its source's lists (remapped); take them afresh from the copy's
    // own tree so that what is inactive now is left out.
    pathPoints = Collect<PathPoint>(gameObject());
    enemies = Collect<IEnemy>(gameObject());
    obstacles = Collect<IActivable>(gameObject());
    dangerousObstacles = Collect<DangerousObstacle>(gameObject());
}

}  // namespace Vantle::Scripts::Game::Managers
