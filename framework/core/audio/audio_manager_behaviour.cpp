/*
 * Builds the audio sources in Awake and applies the mute switch to the music. The saved switch
 * goes through SetIsMuted, the same path as later toggles.
 */
#include "framework/core/audio/audio_manager_behaviour.h"

#include <string>

#include "engine/scene/transform.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/save/save_manager.h"
#include "framework/core/save/tolvar_save_keys.h"

namespace Tolvar::Scripts::Systems::AudioSystem {

using Vantle::Engine::AudioSource;
using Vantle::Engine::GameObject;

void AudioManagerBehaviour::Awake() {
    thisAudioSource = gameObject().AddComponent<AudioSource>();
    auto* music = GameObject::Create("Music Audio Sources", &transform());
    for (int i = 0; i < 2; ++i) {
        auto* holder = GameObject::Create("Music Audio Source " + std::to_string(i + 1), &music->transform());
        auto* source = holder->AddComponent<AudioSource>();
        source->loop = true;
        source->playOnAwake = false;
        source->volume = DefaultMusicVolume;
        musicAudioSources[i] = source;
    }
    // Has to follow the loop: SetIsMuted skips empty refs, so sources made later would miss the
    // saved state. It also raises the change event and saves the value again.
    SetIsMuted(SaveSystem::SaveManager::Load<bool>(SaveSystem::TolvarSaveKeys::IsMuted, false));
}

void AudioManagerBehaviour::SetIsMuted(bool value) {
    isMuted = value;
    // Listeners run when isMuted is already new, but before the music sources change and the value
    // is saved.
    AudioManager::OnAudioStateChange();
    for (auto& ref : musicAudioSources) {
        AudioSource* source = ref.Get();
        if (!source) continue;
        source->SetVolume(value ? 0.0f : DefaultMusicVolume);
        if (value) {
            source->Pause();
        } else {
            source->UnPause();
        }
    }
    SaveSystem::SaveManager::Save<bool>(SaveSystem::TolvarSaveKeys::IsMuted, value);
}

void AudioManagerBehaviour::PlaySfx(const Vantle::Engine::AudioClip* clip, float volumeScale) {
    // Blocks new effects only; SetIsMuted touches just the music sources.
    if (isMuted || !clip) return;
    if (AudioSource* source = thisAudioSource.Get()) source->PlayOneShot(*clip, volumeScale);
}

}  // namespace Tolvar::Scripts::Systems::AudioSystem
