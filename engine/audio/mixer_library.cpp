/*
 * Opens SDL_mixer at run time and fills a table of function pointers by name. The first Load does
 * the work and keeps the outcome in a static, so a failure is final for the process and later
 * calls repeat its reason. The table is handed out only when every lookup succeeded.
 */
#include "engine/audio/mixer_library.h"

#include <dlfcn.h>

namespace Vantle::Engine {
namespace {
constexpr const char* MixerLibraryFile = "libSDL2_mixer-2.0.so.0";

struct LoadedMixer {
    MixerLibrary library;
    std::string error;  // empty when every function was found
};

// The field passed in fixes F, so each pointer gets the signature declared in the SDL_mixer
// header. Only the first missing name goes into the error; later lookups still run.
template <typename F>
bool FindMixerFunction(void* handle, const char* name, F& function, std::string& error) {
    function = reinterpret_cast<F>(dlsym(handle, name));
    if (!function && error.empty()) error = std::string(MixerLibraryFile) + " has no " + name;
    return function != nullptr;
}

LoadedMixer LoadMixerOnce() {
    LoadedMixer l;
    // Kept loaded for the rest of the process: its threads and the device may outlive any owner.
    void* handle = dlopen(MixerLibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // Reading dlerror also clears it, so it is called once and its result kept.
        const char* why = dlerror();
        l.error = why ? why : std::string("cannot load ") + MixerLibraryFile;
        return l;
    }
    MixerLibrary& m = l.library;
    FindMixerFunction(handle, "Mix_OpenAudio", m.OpenAudio, l.error);
    FindMixerFunction(handle, "Mix_CloseAudio", m.CloseAudio, l.error);
    FindMixerFunction(handle, "Mix_AllocateChannels", m.AllocateChannels, l.error);
    FindMixerFunction(handle, "Mix_QuickLoad_RAW", m.QuickLoadRaw, l.error);
    FindMixerFunction(handle, "Mix_FreeChunk", m.FreeChunk, l.error);
    FindMixerFunction(handle, "Mix_PlayChannel", m.PlayChannel, l.error);
    FindMixerFunction(handle, "Mix_HaltChannel", m.HaltChannel, l.error);
    FindMixerFunction(handle, "Mix_Pause", m.Pause, l.error);
    FindMixerFunction(handle, "Mix_Resume", m.Resume, l.error);
    FindMixerFunction(handle, "Mix_Volume", m.Volume, l.error);
    FindMixerFunction(handle, "Mix_Playing", m.Playing, l.error);
    return l;
}
}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& error) {
    static const LoadedMixer loaded = LoadMixerOnce();
    // Overwritten on success too: an empty reason tells AudioOutput::Open to report SDL's own
    // error instead.
    error = loaded.error;
    return loaded.error.empty() ? &loaded.library : nullptr;
}

}  // namespace Vantle::Engine
