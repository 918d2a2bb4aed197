#include "game/ui/loading_screen_manager.h"

#include "engine/reflection/type_builder.h"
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
}

void LoadingScreenManager::OnDestroy() {
    AdvertisingManager::ConsentReceived -= ConsentHandler(this);
}

void LoadingScreenManager::ConsentReceived() {
    AdvertisingManager::ConsentReceived -= ConsentHandler(this);
    gameObject().SetActive(false);
}

}  // namespace Vantle::Scripts::UI
