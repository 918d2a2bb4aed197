/*
 * Forwards the static sound calls to the one behaviour that Initialize creates. While the Ref
 * yields null, as before Initialize or after Reset, plays and switch changes do nothing and
 * IsMuted answers false.
 */
#include "framework/core/audio/audio_manager.h"

#include "framework/core/bootstrap/tolvar_core.h"

namespace Tolvar::Scripts::Systems::AudioSystem {

void AudioManager::Initialize() {
    audioManagerBehaviour = TolvarCore::InitializeManagerBehaviour<AudioManagerBehaviour>();
}

void AudioManager::PlaySfx(const Vantle::Engine::AudioClip* clip, float volumeScale) {
    if (auto* b = audioManagerBehaviour.Get()) b->PlaySfx(clip, volumeScale);
}

bool AudioManager::IsMuted() {
    auto* b = audioManagerBehaviour.Get();
    return b && b->IsMuted();
}

void AudioManager::Mute() {
    if (auto* b = audioManagerBehaviour.Get()) b->SetIsMuted(true);
}

void AudioManager::UnMute() {
    if (auto* b = audioManagerBehaviour.Get()) b->SetIsMuted(false);
}

void AudioManager::Reset() {
    audioManagerBehaviour = nullptr;
    // Drops the old listeners too, so none from the last run is called in the next.
    OnAudioStateChange = AudioStateChangeDelegate::DoNothing();
}

}  // namespace Tolvar::Scripts::Systems::AudioSystem
