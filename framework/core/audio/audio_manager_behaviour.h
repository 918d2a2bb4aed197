#pragma once
#include "engine/audio/audio_source.h"

namespace Tolvar::Scripts::Systems::AudioSystem {

/// The sound service's component under the framework holder: one source for every effect, and a
/// two-source music channel that this game never plays but that muting still governs.
class AudioManagerBehaviour : public Vantle::Engine::Component {
    VANTLE_COMPONENT(AudioManagerBehaviour)
public:
    static constexpr float DefaultMusicVolume = 0.25f;

    bool IsMuted() const { return isMuted; }
    /// Stores the switch, tells listeners, sets the music volume (0 or 0.25), pauses or resumes the
    /// music, and saves "TV_M".
    void SetIsMuted(bool value);
    /// Plays `clip` once on the effects source; silent while muted or without a clip.
    void PlaySfx(const Vantle::Engine::AudioClip* clip, float volumeScale);

    Vantle::Engine::AudioSource* ThisAudioSource() const { return thisAudioSource.Get(); }
    Vantle::Engine::AudioSource* MusicAudioSource(int index) const { return musicAudioSources[index].Get(); }

protected:
    void Awake() override;

private:
    Vantle::Engine::Ref<Vantle::Engine::AudioSource> thisAudioSource;
    Vantle::Engine::Ref<Vantle::Engine::AudioSource> musicAudioSources[2];
    int activeMusicSourceIndex = 0;
    bool isMuted = false;
};

}  // namespace Tolvar::Scripts::Systems::AudioSystem
