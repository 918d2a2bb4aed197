/*
 * Adds the framework's components and settings types to the type registry, and the main menu's
 * click handlers to the button actions. It is a plain list that discovers nothing by itself, so a
 * new framework type needs both its include and its own line here.
 */
#include "framework/core/bootstrap/register_framework_types.h"
#include "framework/core/store_review/store_review_manager.h"

#include "engine/reflection/type_registry.h"
#include "engine/ui/button_actions.h"
#include "framework/core/currency/game_currency_settings.h"
#include "framework/core/debugging/debugging_settings.h"
#include "framework/core/debugging/slowmo_toggler.h"
#include "framework/core/graphics/graphics_quality_settings.h"
#include "framework/core/offline/offline_settings.h"
#include "framework/core/pooling/poolable.h"
#include "framework/core/pooling/pooling_settings.h"
#include "framework/services/advertising/ad_overlay.h"
#include "framework/services/advertising/advertising_settings.h"
#include "framework/services/analytics/analytics_settings.h"
#include "framework/services/purchase/purchase_settings.h"
#include "framework/ui/fade/fade_game_manager.h"
#include "framework/ui/fade/fade_styles.h"
#include "framework/ui/screens/main_menu_screen.h"
#include "framework/ui/ui_manager.h"

namespace Tolvar::Scripts {

void RegisterFrameworkTypes() {
    using namespace Systems;
    using Vantle::Engine::TypeRegistry;
    TypeRegistry::Add<DebuggingSystem::DebuggingSettings>();
    TypeRegistry::Add<DebuggingSystem::SlowmoToggler>();
    // GameCurrencyManager::Initialize loads an asset of this type through RequireAsset, which
    // throws when the load gives null.
    TypeRegistry::Add<GameCurrencySystem::GameCurrencySettings>();
    TypeRegistry::Add<GraphicsSystem::GraphicsQualitySettings>();
    TypeRegistry::Add<OfflineSystem::OfflineSettings>();
    TypeRegistry::Add<PoolingSystem::PoolingSettings>();
    TypeRegistry::Add<StoreReviewSystem::StoreReviewSettings>();
    TypeRegistry::Add<PoolingSystem::PoolableComponentContainer>();
    TypeRegistry::Add<UI::UIManager>();
    TypeRegistry::Add<UI::Screens::MainMenuScreen>();
    // Registering the screen's type does not name its handlers, so each one is added separately.
    // The string is independent of the method pointer: renaming the method in code leaves the
    // registered name unchanged, and whatever refers to a handler by name depends on that string.
    Vantle::Engine::ButtonActions::Add<UI::Screens::MainMenuScreen>(
        "OnPlayButtonClick", &UI::Screens::MainMenuScreen::OnPlayButtonClick);
    Vantle::Engine::ButtonActions::Add<UI::Screens::MainMenuScreen>(
        "OnToggleVibrationButtonClick", &UI::Screens::MainMenuScreen::OnToggleVibrationButtonClick);
    // Each fade style is registered as its own concrete type, so another style needs another line
    // beside these.
    TypeRegistry::Add<FadeGameSystem::AlphaFade>();
    TypeRegistry::Add<FadeGameSystem::CircleFade>();
    TypeRegistry::Add<FadeGameSystem::DiagonalFade>();
    TypeRegistry::Add<FadeGameSystem::FadeGameManagerBehaviour>();
    TypeRegistry::Add<AdvertisingSystem::AdOverlay>();
    TypeRegistry::Add<AdvertisingSystem::AdUnitsSettings>();
    TypeRegistry::Add<AdvertisingSystem::AdvertisingSettings>();
    TypeRegistry::Add<AdvertisingSystem::LocalAdNetworkAsset>();
    TypeRegistry::Add<AnalyticsSystem::AnalyticsSettings>();
    TypeRegistry::Add<PurchaseSystem::LocalStoreAsset>();
    TypeRegistry::Add<PurchaseSystem::ProductInfo>();
    TypeRegistry::Add<PurchaseSystem::PurchaseSettings>();
}

}  // namespace Tolvar::Scripts
