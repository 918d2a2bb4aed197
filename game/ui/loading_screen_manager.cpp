#include "game/ui/loading_screen_manager.h"

#include "engine/reflection/type_builder.h"
#include "engine/render/ui_draw_list.h"
#include "framework/services/advertising/advertising_manager.h"

namespace Vantle::Scripts::UI {

using Tolvar::Scripts::Systems::AdvertisingSystem::AdvertisingManager;

namespace {
auto ConsentHandler(LoadingScreenManager* self) {
    return Engine::Delegate<void()>::HandlerType::Method(self, &LoadingScreenManager::ConsentReceived);
}
}  // namespace

void LoadingScreenManager::Describe(Engine::TypeBuilder<LoadingScreenManager>&) {}

void LoadingScreenManager::Awake() {
    if (isDisabled) {
        gameObject().SetActive(false);
        return;
    }
    isDisabled = true;
    // Consent handled before this scene was built is never announced again: waiting for it
    // would leave the cover up for good.
    if (AdvertisingManager::IsConsentReceived()) {
        gameObject().SetActive(false);
        return;
    }
    AdvertisingManager::ConsentReceived += ConsentHandler(this);
    showing = true;
}

void LoadingScreenManager::OnDestroy() {
    AdvertisingManager::ConsentReceived -= ConsentHandler(this);
    showing = false;
}

void LoadingScreenManager::ConsentReceived() {
    AdvertisingManager::ConsentReceived -= ConsentHandler(this);
    // Headless nothing is drawn: the cover goes at once.
    framesToHold = Engine::UiDrawList::Main().Drawn() ? HeldFrames : 0;
    if (framesToHold == 0) Hide();
}

void LoadingScreenManager::LateUpdate() {
    if (framesToHold > 0 && --framesToHold == 0) Hide();
}

void LoadingScreenManager::Hide() {
    gameObject().SetActive(false);
    showing = false;
}

}  // namespace Vantle::Scripts::UI
