#pragma once
// The sound output: SDL_mixer on the machine's audio device (the dummy driver where there is no
// sound card). Headless runs open no device; plays are only recorded, so tests can see them.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Vantle::Engine {

class AudioOutput {
public:
    /// One sound started, as recorded for tests and the trace.
    struct PlayRecord {
        std::string clip;
        float volume;
    };

    /// Opens the device, or records only when `headless` (or when no device can be opened).
    static void Open(bool headless);
    static void Close();
    /// True when sounds reach a device.
    static bool HasDevice();

    /// Starts `clip` at `volume` (0..1), looping for ever when `loop`; returns a voice id (0 when
    /// nothing plays). Voices overlap freely.
    static int Play(const AudioClip& clip, float volume, bool loop = false);
    static void Stop(int voice);
    static void Pause(int voice);
    static void Resume(int voice);
    static void SetVolume(int voice, float volume);
    /// Whether the voice still sounds (headless: until the clip's length has passed, or for ever when
    /// looping, on the unscaled clock).
    static bool IsPlaying(int voice);

    /// Every sound started since the last reset.
    static const std::vector<PlayRecord>& Played();
    /// Stops everything and forgets the record (tests).
    static void Reset();
};

}  // namespace Vantle::Engine
