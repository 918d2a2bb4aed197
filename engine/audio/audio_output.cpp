/*
 * Plays clips through SDL_mixer when a device is open, and otherwise keeps only timing and a log
 * of plays. Playing a clip logs it, converts its samples to the mixer's format on first use, puts
 * the chunk on a mixer channel and returns a voice id. The later calls use that id to find the
 * channel again. All state belongs to the current world, and an open device implies a loaded mixer
 * library. Opening comes first if sound is to be heard; without it, plays are still logged and
 * timed.
 */
#include "engine/audio/audio_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include <SDL.h>

#include <algorithm>
#include <map>

#include "base/log.h"
#include "engine/audio/mixer_library.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

namespace Vantle::Engine {
namespace {
// The device is opened with this rate and channel count, and clips are converted to them. The two
// uses must agree, because raw chunks are played without further conversion.
constexpr int kRate = 44100;
constexpr int kChannels = 2;

struct Converted {
    std::vector<std::uint8_t> pcm;
    Mix_Chunk* chunk = nullptr;
};

struct Voice {
    int channel = -1;   // mixer channel, -1 without a device
    double endsAt = 0;  // unscaled time; < 0 for a loop
    bool paused = false;
};

// The world's end stops every voice and closes the device.
struct OutputState : WorldPartState {
    static constexpr WorldPart Part = WorldPart::Audio;
    // Close finds its state through World::Current(), so the ending world must still be the
    // current one here.
    void Teardown() override { AudioOutput::Close(); }
    bool device = false;
    const MixerLibrary* mixer = nullptr;  // set once a device opened
    std::map<const AudioClip*, Converted> chunks;
    std::map<int, Voice> voices;
    int nextVoice = 1;
    std::vector<AudioOutput::PlayRecord> played;
};

OutputState& AudioS() {
    return World::Current().Get<OutputState>();
}

// Only called while a device is open, so the library is loaded.
const MixerLibrary& Mixer() {
    return *AudioS().mixer;
}

SDL_AudioFormat ToSdl(SampleFormat f) {
    switch (f) {
        case SampleFormat::U8:
            return AUDIO_U8;
        case SampleFormat::S16:
            return AUDIO_S16LSB;
        case SampleFormat::S32:
            return AUDIO_S32LSB;
        case SampleFormat::F32:
            return AUDIO_F32LSB;
    }
    return AUDIO_S16LSB;
}

// The cache is keyed by the clip's address and its entries last until Reset. A failed conversion
// is not cached, so the next play of that clip tries again.
Mix_Chunk* ChunkOf(const AudioClip& clip) {
    auto& s = AudioS();
    auto it = s.chunks.find(&clip);
    if (it != s.chunks.end()) return it->second.chunk;
    // Convert once to the mixer's format; the chunk points into our buffer, which the cache keeps.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, ToSdl(clip.Format()), static_cast<Uint8>(clip.Channels()), clip.SampleRate(),
                          MIX_DEFAULT_FORMAT, kChannels, kRate) < 0) {
        Base::Log::Warning("Sound '" + clip.Name() + "' cannot be converted for output: " + SDL_GetError());
        return nullptr;
    }
    Converted c;
    // SDL converts in place, so the buffer needs room for the largest intermediate result. One
    // second of mono S16 at 22050 Hz is 44100 bytes and becomes 176400 as stereo at 44100 Hz.
    c.pcm.resize(clip.Pcm().size() * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::copy(clip.Pcm().begin(), clip.Pcm().end(), c.pcm.begin());
    cvt.buf = c.pcm.data();
    cvt.len = static_cast<int>(clip.Pcm().size());
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return nullptr;
    // When no conversion ran, len_cvt is 0 and the original length stands. This resize must come
    // before the chunk is made, since the chunk keeps the pointer and length.
    c.pcm.resize(static_cast<std::size_t>(cvt.len_cvt > 0 ? cvt.len_cvt : cvt.len));
    c.chunk = Mixer().QuickLoadRaw(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
    // Moving the vector hands over its heap buffer, so the chunk's pointer stays valid inside the
    // map.
    return s.chunks.emplace(&clip, std::move(c)).first->second.chunk;
}
// Sends the process's standard error to /dev/null while it lives.
class QuietStandardError {
public:
    QuietStandardError() {
        // Flushed first so that text written earlier still reaches the real standard error.
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~QuietStandardError() {
        if (saved < 0) return;
        // Text buffered during the quiet spell goes to /dev/null before the descriptor is
        // restored.
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved = -1;
};
}  // namespace

void AudioOutput::Open(bool headless) {
    auto& s = AudioS();
    if (s.device || headless) return;
    bool opened = false;
    std::string why;  // the library's own failure; the device's is in SDL_GetError
    {
        // The sound libraries under SDL print a page of their own complaints when there is no device;
        // the one line below says all a player needs.
        QuietStandardError quiet;
        s.mixer = MixerLibrary::Load(why);
        opened = s.mixer && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 s.mixer->OpenAudio(kRate, MIX_DEFAULT_FORMAT, kChannels, 1024) == 0;
    }
    if (!opened) {
        // An empty reason means the library loaded and the device step failed.
        if (why.empty()) why = SDL_GetError();
        Base::Log::Warning("No sound device, playing silently: " + why);
        s.mixer = nullptr;
        return;
    }
    Mixer().AllocateChannels(32);
    s.device = true;
}

void AudioOutput::Close() {
    auto& s = AudioS();
    // Must run before the device closes, as it halts channels and frees chunks through the mixer.
    Reset();
    if (!s.device) return;
    Mixer().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.device = false;
}

bool AudioOutput::HasDevice() {
    return AudioS().device;
}

int AudioOutput::Play(const AudioClip& clip, float volume, bool loop) {
    auto& s = AudioS();
    s.played.push_back({clip.Name(), volume});
    Voice v;
    // A 2 s clip started at unscaled time 10 ends at 12; a loop gets -1, which IsPlaying reads as
    // endless.
    v.endsAt = loop ? -1 : Time::UnscaledTime() + clip.Length();
    if (s.device) {
        Mix_Chunk* chunk = ChunkOf(clip);
        if (!chunk) return 0;
        int channel = Mixer().PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) {
            // Every channel is busy: effects overlap without limit, so make room and try again.
            Mixer().AllocateChannels(Mixer().AllocateChannels(-1) * 2);
            channel = Mixer().PlayChannel(-1, chunk, loop ? -1 : 0);
        }
        if (channel < 0) return 0;
        Mixer().Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        // A channel reused by a new sound ends the voice that had it.
        std::erase_if(s.voices, [channel](const auto& e) { return e.second.channel == channel; });
        v.channel = channel;
    }
    // Ids start at 1, leaving 0 for "nothing plays". Reset does not rewind the counter, so an old
    // id never matches a newer voice.
    int id = s.nextVoice++;
    s.voices[id] = v;
    return id;
}

void AudioOutput::Stop(int voice) {
    auto& s = AudioS();
    auto it = s.voices.find(voice);
    if (it == s.voices.end()) return;
    // The check matters: to the mixer, channel -1 means every channel, so a voice without a device
    // would halt them all.
    if (it->second.channel >= 0) Mixer().HaltChannel(it->second.channel);
    s.voices.erase(it);
}

void AudioOutput::Pause(int voice) {
    auto it = AudioS().voices.find(voice);
    if (it == AudioS().voices.end()) return;
    it->second.paused = true;
    if (it->second.channel >= 0) Mixer().Pause(it->second.channel);
}

void AudioOutput::Resume(int voice) {
    auto it = AudioS().voices.find(voice);
    if (it == AudioS().voices.end()) return;
    it->second.paused = false;
    if (it->second.channel >= 0) Mixer().Resume(it->second.channel);
}

void AudioOutput::SetVolume(int voice, float volume) {
    auto it = AudioS().voices.find(voice);
    if (it != AudioS().voices.end() && it->second.channel >= 0)
        Mixer().Volume(it->second.channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool AudioOutput::IsPlaying(int voice) {
    auto it = AudioS().voices.find(voice);
    if (it == AudioS().voices.end()) return false;
    const Voice& v = it->second;
    // A voice that ran out stays in the map until it is stopped, its channel is reused or Reset
    // runs, so the mixer is asked.
    if (v.channel >= 0) return Mixer().Playing(v.channel) != 0;
    return v.endsAt < 0 || Time::UnscaledTime() < v.endsAt;
}

const std::vector<AudioOutput::PlayRecord>& AudioOutput::Played() {
    return AudioS().played;
}

void AudioOutput::Reset() {
    auto& s = AudioS();
    // Channels stop before their chunks are freed, because a playing channel reads from the cached
    // buffers.
    if (s.device) Mixer().HaltChannel(-1);
    if (s.mixer)
        for (auto& [clip, c] : s.chunks) s.mixer->FreeChunk(c.chunk);
    s.chunks.clear();
    s.voices.clear();
    s.played.clear();
}

}  // namespace Vantle::Engine
