/*
 * Describes start-up as data: each entry holds a name, the names it depends on and the function to
 * run. Building the table runs none of these functions; it only takes their addresses, and the
 * caller gets its own copy of the list. Since order comes from the dependency names and not from
 * position, an entry may stand above the ones it needs, as PurchaseManager stands above
 * PubSubManager. Two entries have empty lambdas, so their names take part in the ordering without
 * doing any work.
 */
#include "game/bootstrap/launch_methods.h"

#include "framework/core/audio/audio_manager.h"
#include "framework/core/currency/game_currency_manager.h"
#include "framework/core/graphics/graphics_manager.h"
#include "framework/core/input/input_manager.h"
#include "framework/core/offline/offline_manager.h"
#include "framework/core/pooling/pooling_manager.h"
#include "framework/core/pubsub/pub_sub_manager.h"
#include "framework/core/score/score_manager.h"
#include "framework/core/store_review/store_review_manager.h"
#include "framework/core/vibration/vibration_manager.h"
#include "framework/services/advertising/advertising_manager.h"
#include "framework/services/analytics/analytics_manager.h"
#include "framework/services/analytics/app_metrica_manager.h"
#include "framework/services/analytics/apps_flyer_manager.h"
#include "framework/services/analytics/facebook_manager.h"
#include "framework/services/analytics/firebase_analytics_manager.h"
#include "framework/services/purchase/purchase_manager.h"
#include "framework/ui/fade/fade_game_manager.h"
#include "game/analytics/special_analytics_manager.h"
#include "game/debug/console_default_actions_and_variables.h"
#include "game/notifications/game_notifications_manager.h"
#include "game/session/game_data_manager.h"

namespace Vantle::Scripts::Game {

using namespace Tolvar::Scripts::Systems;
using Tolvar::Scripts::LaunchMethod;

// Dependencies are plain text, so the compiler notices neither a misspelt name nor a cycle;
// renaming an entry means changing each list that mentions it. Needs add up along the chain:
// PurchaseManager names AdvertisingManager, which names GameDataManager and AppsFlyerManager, so
// both run before purchases although PurchaseManager lists neither. An empty list promises nothing
// about order. SpecialAnalyticsManager can do without AnalyticsManager in its list because its
// Initialize only loads values and adds handlers; its events are sent later, when a hook is
// raised.
std::vector<LaunchMethod> LaunchMethods() {
    // Bodies that are only a comment belong to services that arrive with their own features; they
    // are registered now so that the launch order is complete from the start.
    return {
        {"GameNotificationsManager",
         {"LocalNotificationsManager", "OfflineManager"},
         &Notifications::GameNotificationsManager::Initialize},
        {"GameDataManager", {}, &Managers::GameDataManager::Initialize},
        {"SpecialAnalyticsManager", {}, &Analytics::SpecialAnalyticsManager::Initialize},
        {"VibrationManager", {"PubSubManager"}, &VibrationSystem::VibrationManager::Initialize},
        {"UpgradesManager", {}, [] { /* The upgrades module is not used by this game. */ }},
        {"StoreReviewManager", {}, &StoreReviewSystem::StoreReviewManager::Initialize},
        {"ScoreManager", {}, &ScoreSystem::ScoreManager::Initialize},
        {"PurchaseManager",
         {"PubSubManager", "AdvertisingManager"},
         &PurchaseSystem::PurchaseManager::Initialize},
        {"PubSubManager", {}, &PubSubSystem::PubSubManager::Initialize},
        {"PoolingManager", {}, &PoolingSystem::PoolingManager::Initialize},
        {"OfflineManager", {}, &OfflineSystem::OfflineManager::Initialize},
        {"InputManager", {}, &InputSystem::InputManager::Initialize},
        {"GraphicsManager", {}, &GraphicsSystem::GraphicsManager::Initialize},
        {"FadeGameManager", {"PubSubManager"}, &FadeGameSystem::FadeGameManager::Initialize},
        {"GameCurrencyManager",
         {"PubSubManager", "OfflineManager"},
         &GameCurrencySystem::GameCurrencyManager::Initialize},
        {"CreativeManager", {"InputManager"}, [] { /* Nothing to do at launch. */ }},
        {"ConsoleDefaultActionsAndVariables",
         {"InputManager"},
         &Debug::ConsoleDefaultActionsAndVariables::Initialize},
        {"AudioManager", {"PubSubManager"}, &AudioSystem::AudioManager::Initialize},
        {"AnalyticsManager", {}, &AnalyticsSystem::AnalyticsManager::Initialize},
        {"AppMetricaManager", {"AnalyticsManager"}, &AnalyticsSystem::AppMetricaManager::Initialize},
        {"AppsFlyerManager", {}, &AnalyticsSystem::AppsFlyerManager::Initialize},
        {"FacebookManager", {}, &AnalyticsSystem::FacebookManager::Initialize},
        {"FirebaseAnalyticsManager",
         {"AnalyticsManager"},
         &AnalyticsSystem::FirebaseAnalyticsManager::Initialize},
        {"AdvertisingManager",
         {"PubSubManager", "GameDataManager", "AppsFlyerManager"},
         &AdvertisingSystem::AdvertisingManager::Initialize},
    };
}

}  // namespace Vantle::Scripts::Game
