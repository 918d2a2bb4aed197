#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflection/asset.h"

namespace Vantle::Engine {

/// How the samples of an `AudioClip` are stored (little-endian, channels interleaved).
enum class SampleFormat { U8, S16, S32, F32 };

/// A sound loaded from a WAV file: its PCM samples as the file holds them, the rate and channels.
class AudioClip : public Asset {
    VANTLE_ASSET(AudioClip)
public:
    AudioClip() = default;
    AudioClip(std::vector<std::uint8_t> pcm, int sampleRate, int channels, SampleFormat format);

    /// Reads a WAV file through SDL. Throws `ContentError` naming `file`.
    static std::unique_ptr<AudioClip> LoadWav(const std::filesystem::path& path, const std::string& file);

    /// The raw interleaved samples.
    const std::vector<std::uint8_t>& Pcm() const { return pcm; }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    SampleFormat Format() const { return format; }
    /// Bytes of one sample of one channel.
    int BytesPerSample() const;
    /// Sample frames (one sample per channel).
    std::size_t Frames() const;
    /// The duration in seconds.
    double Length() const;

private:
    std::vector<std::uint8_t> pcm;
    int sampleRate = 0;
    int channels = 0;
    SampleFormat format = SampleFormat::S16;
};

}  // namespace Vantle::Engine
