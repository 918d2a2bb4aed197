#include "game/ui/scene_reload.h"

#include "engine/scene/scene.h"
#include "engine/tween/tween_manager.h"
#include "game/session/game_data_manager.h"

namespace Vantle::Scripts::UI {

void SceneReload::ReloadLevel() {
    // Tweens of this scene would otherwise finish on objects of the next one's first frame.
    Engine::TweenManager::KillAll(false);
    Game::Managers::GameDataManager::LoadLocation();
    Engine::SceneManager::LoadScene(GameSceneIndex);
}

void SceneReload::ReloadGameScene() {
    Engine::TweenManager::KillAll(false);
    Engine::SceneManager::LoadScene(GameSceneIndex);
}

}  // namespace Vantle::Scripts::UI
