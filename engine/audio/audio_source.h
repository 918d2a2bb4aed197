#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Vantle::Engine {

/// A sound emitter on an object: one main clip (play, pause, loop, volume) and any number of
/// overlapping one-shots.
class AudioSource : public Component {
    VANTLE_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    /// A copy plays nothing until told to.
    AudioSource(const AudioSource& o)
        : Component(o), clip(o.clip), volume(o.volume), loop(o.loop), playOnAwake(o.playOnAwake) {}

    Ref<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    /// Starts the main clip from the beginning (a missing clip plays nothing).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    /// Sets the volume of the main clip, also while it plays.
    void SetVolume(float value);
    /// Plays `oneShot` once at `volume` × `volumeScale`, overlapping whatever plays.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);

    static void Describe(TypeBuilder<AudioSource>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int voice = 0;
};

}  // namespace Vantle::Engine
