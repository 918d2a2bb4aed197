#pragma once
#include "base/reset_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/delegate.h"
#include "engine/scene/ref.h"
#include "framework/core/audio/audio_manager_behaviour.h"

namespace Tolvar::Scripts::Systems::AudioSystem {

using AudioStateChangeDelegate = Vantle::Engine::Delegate<void()>;

/// Plays one-shot sound effects and holds the sound switch (saved under "TV_M").
class AudioManager {
public:
    /// Launch method: creates the behaviour, which applies the saved switch.
    static void Initialize();
    /// Plays `clip` once at `volumeScale`; nothing while muted or when the clip is missing.
    static void PlaySfx(const Vantle::Engine::AudioClip* clip, float volumeScale = 1);
    static bool IsMuted();
    static void Mute();
    static void UnMute();

    /// Raised after each change of the switch. Starts with a handler that does nothing.
    static inline AudioStateChangeDelegate OnAudioStateChange = AudioStateChangeDelegate::DoNothing();

    static void Reset();

private:
    static inline Vantle::Engine::Ref<AudioManagerBehaviour> audioManagerBehaviour;
    /// Joins the reset registry wherever this header is used.
    static inline const bool resetJoined =
        Vantle::Base::ResetRegistry::Join("AudioManager", &AudioManager::Reset);
};

}  // namespace Tolvar::Scripts::Systems::AudioSystem
