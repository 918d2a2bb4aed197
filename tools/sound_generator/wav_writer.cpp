// A hand-written WAV writer: SDL reads WAV files but cannot write them, and the RIFF header of plain
// 16-bit PCM is 44 bytes, not worth a new library dependency (libsndfile) for one tool.
#include "tools/sound_generator/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace Vantle::Tools {
namespace {

// WAV is little-endian whatever the host is, so every field is written byte by byte.
void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

}  // namespace

bool WriteWav16(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    PutU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, 16);  // size of the fmt chunk for PCM
    PutU16(out, 1);   // PCM
    PutU16(out, 1);   // mono
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    PutU32(out, static_cast<std::uint32_t>(sampleRate) * 2);  // bytes per second
    PutU16(out, 2);                                           // bytes per frame
    PutU16(out, 16);                                          // bits per sample
    out += "data";
    PutU32(out, dataBytes);
    for (float s : samples) {
        float clipped = std::clamp(s, -1.0f, 1.0f);
        auto v = static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
        PutU16(out, static_cast<std::uint16_t>(v));
    }
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace Vantle::Tools
