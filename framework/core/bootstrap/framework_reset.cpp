/*
 * Calls each manager's Reset by hand, so a new manager with static state needs its own line here.
 * TolvarCore, AudioManager and GameCurrencyManager also join the reset registry with the same
 * functions, so those must stay harmless when run twice.
 */
#include "framework/core/bootstrap/framework_reset.h"

#include "framework/core/audio/audio_manager.h"
#include "framework/core/bootstrap/tolvar_core.h"
#include "framework/core/currency/game_currency_manager.h"
#include "framework/core/debugging/debugging_manager.h"
#include "framework/core/game_state_manager.h"
#include "framework/core/input/input_manager.h"
#include "framework/core/offline/offline_manager.h"
#include "framework/core/pooling/pooling_manager.h"
#include "framework/core/pubsub/pub_sub_manager.h"
#include "framework/core/score/score_manager.h"
#include "framework/core/vibration/vibration_manager.h"
#include "framework/services/advertising/advertising_manager.h"

namespace Tolvar::Scripts {

void ResetFramework() {
    using namespace Systems;
    // Clears the initialized flag; while it is set, the next Initialize would return at once.
    TolvarCore::Reset();
    DebuggingSystem::DebuggingManager::Reset();
    GameStateSystem::GameStateManager::Reset();
    PubSubSystem::PubSubManager::Reset();
    PoolingSystem::PoolingManager::Reset();
    AudioSystem::AudioManager::Reset();
    VibrationSystem::VibrationManager::Reset();
    // Zeroes the money in memory without saving it.
    GameCurrencySystem::GameCurrencyManager::Reset();
    OfflineSystem::OfflineManager::Reset();
    ScoreSystem::ScoreManager::Reset();
    InputSystem::InputManager::Reset();
    AdvertisingSystem::AdvertisingManager::Reset();
}

}  // namespace Tolvar::Scripts
