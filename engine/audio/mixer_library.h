#pragma once
// SDL_mixer, loaded when the first sound device opens rather than linked. The output hands it raw
// samples only, yet the library links the decoders of every music format (MIDI, MOD, MP3, FLAC,
// Opus, Vorbis) and through them some thirty more libraries; linked, they cost every start about
// 5 ms before `main`, headless runs and tests included, which never play a sound.
#include <string>

#include <SDL_mixer.h>

namespace Vantle::Engine {

/// The SDL_mixer functions the sound output uses, found in the library by name.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoadRaw = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;

    /// Loads the library the first time it is asked for and keeps it loaded for the process; null
    /// when it cannot be loaded or lacks a function, with the reason in `error`.
    static const MixerLibrary* Load(std::string& error);
};

}  // namespace Vantle::Engine
