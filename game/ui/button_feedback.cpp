/*
 * Answers a button press with a light haptic followed by the button sound that GameDataManager
 * supplies. Play goes through Haptic, so a change to the haptic reaches both the full and the
 * silent form.
 */
#include "game/ui/button_feedback.h"

#include "framework/core/audio/audio_manager.h"
#include "framework/core/vibration/vibration_manager.h"
#include "game/session/game_data_manager.h"

namespace Vantle::Scripts::UI {

using Tolvar::Scripts::Systems::AudioSystem::AudioManager;
using Tolvar::Scripts::Systems::VibrationSystem::HapticType;
using Tolvar::Scripts::Systems::VibrationSystem::VibrationManager;

void ButtonFeedback::Play() {
    Haptic();
    AudioManager::PlaySfx(Game::Managers::GameDataManager::ButtonAudio());
}

void ButtonFeedback::Haptic() {
    VibrationManager::Vibrate(HapticType::LightImpact);
}

}  // namespace Vantle::Scripts::UI
