/*
 * Plays an object's main clip through AudioOutput and keeps the id of the voice it started, 0
 * meaning none. One-shots keep no id, so Stop, Pause and SetVolume do not reach them.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_output.h"
#include "engine/reflection/type_builder.h"

namespace Vantle::Engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::Play() {
    // Ends the previous voice first, so the main clip never overlaps itself; with no clip set, the
    // id stays 0.
    Stop();
    if (const AudioClip* c = clip.Get()) voice = AudioOutput::Play(*c, volume, loop);
}

void AudioSource::Stop() {
    if (voice) AudioOutput::Stop(voice);
    voice = 0;
}

void AudioSource::Pause() {
    // Needs no test for 0: voice ids start at 1, so the lookup finds nothing.
    AudioOutput::Pause(voice);
}
void AudioSource::UnPause() {
    AudioOutput::Resume(voice);
}
bool AudioSource::IsPlaying() const {
    return voice && AudioOutput::IsPlaying(voice);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (voice) AudioOutput::SetVolume(voice, value);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    AudioOutput::Play(oneShot, volume * volumeScale);
}

}  // namespace Vantle::Engine
