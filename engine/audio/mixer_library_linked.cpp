// The web build has no run-time library loading: SDL_mixer (built from source, without decoders)
// is linked, and the functions are its own.
#include "engine/audio/mixer_library.h"

namespace Vantle::Engine {

const MixerLibrary* MixerLibrary::Load(std::string& error) {
    static const MixerLibrary linked{&Mix_OpenAudio,     &Mix_CloseAudio, &Mix_AllocateChannels,
                                     &Mix_QuickLoad_RAW, &Mix_FreeChunk,  &Mix_PlayChannel,
                                     &Mix_HaltChannel,   &Mix_Pause,      &Mix_Resume,
                                     &Mix_Volume,        &Mix_Playing};
    error.clear();
    return &linked;
}

}  // namespace Vantle::Engine
