#include "game/ui/scene_reload.h"

#include "engine/scene/scene.h"
#include "engine/tween/tween_manager.h"
#include "framework/services/advertising/advertising_manager.h"
#include "game/session/game_data_manager.h"
#include "game/ui/button_feedback.h"
#include "game/ui/deactivate_touch_manager.h"

namespace Vantle::Scripts::UI {

using Tolvar::Scripts::Systems::AdvertisingSystem::AdvertisingManager;

void SceneReload::ReloadLevel() {
    // Tweens of this scene would otherwise finish on objects of the next one's first frame.
    Engine::TweenManager::KillAll(false);
    Game::Managers::GameDataManager::LoadLocation();
    Engine::SceneManager::LoadScene(GameSceneIndex);
}

void SceneReload::LeaveResultScreen(bool& leaving, bool videoJustWatched, const char* interstitialPlacement) {
    ButtonFeedback::Play();
    if (leaving) return;
    leaving = true;
    DeactivateTouchManager::DeactivateTouch();
    // A player who has just watched a video gets no interstitial on top.
    if (videoJustWatched) {
        ReloadLevel();
        return;
    }
    AdvertisingManager::ShowInterstitial(interstitialPlacement, [] { ReloadLevel(); });
}

void SceneReload::ReloadGameScene() {
    Engine::TweenManager::KillAll(false);
    Engine::SceneManager::LoadScene(GameSceneIndex);
}

}  // namespace Vantle::Scripts::UI
