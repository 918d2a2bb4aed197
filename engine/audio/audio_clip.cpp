/*
 * Turns a WAV file into samples held in memory and derives its size figures from them. LoadWav
 * lets SDL parse the file, copies the bytes and maps SDL's format to a SampleFormat without
 * converting anything. Length relies on Frames and Frames on BytesPerSample, so a wrong sample
 * width would distort both.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include "engine/reflection/content_error.h"

namespace Vantle::Engine {

AudioClip::AudioClip(std::vector<std::uint8_t> p, int rate, int ch, SampleFormat f)
    : pcm(std::move(p)), sampleRate(rate), channels(ch), format(f) {}

std::unique_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path, const std::string& file) {
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // SDL_LoadWAV needs no initialised audio subsystem, so headless runs and tests load sounds too.
    if (!SDL_LoadWAV(path.string().c_str(), &wav, &buffer, &length))
        throw ContentError(file, "", "", std::string("unreadable WAV: ") + SDL_GetError());
    // The clip's own copy lets SDL's buffer go before the switch below, whose default case throws.
    std::vector<std::uint8_t> pcm(buffer, buffer + length);
    SDL_FreeWAV(buffer);
    SampleFormat format;
    switch (wav.format) {
        case AUDIO_U8:
            format = SampleFormat::U8;
            break;
        case AUDIO_S16LSB:
            format = SampleFormat::S16;
            break;
        case AUDIO_S32LSB:
            format = SampleFormat::S32;
            break;
        case AUDIO_F32LSB:
            format = SampleFormat::F32;
            break;
        default:
            throw ContentError(file, "", "",
                               "unsupported WAV sample format " + std::to_string(wav.format) +
                                   " (use 8-bit unsigned, 16/32-bit signed or 32-bit float PCM)");
    }
    return std::make_unique<AudioClip>(std::move(pcm), wav.freq, wav.channels, format);
}

int AudioClip::BytesPerSample() const {
    switch (format) {
        case SampleFormat::U8:
            return 1;
        case SampleFormat::S16:
            return 2;
        default:
            return 4;
    }
}

std::size_t AudioClip::Frames() const {
    std::size_t frame = static_cast<std::size_t>(BytesPerSample()) * static_cast<std::size_t>(channels);
    // A default-constructed clip has 0 channels, so its frame size is 0 and it counts no frames.
    // Stereo S16 takes 2 * 2 = 4 bytes a frame: 176400 bytes are 44100 frames, or 1 s at 44100 Hz.
    return frame ? pcm.size() / frame : 0;
}

double AudioClip::Length() const {
    return sampleRate ? static_cast<double>(Frames()) / sampleRate : 0.0;
}

}  // namespace Vantle::Engine
