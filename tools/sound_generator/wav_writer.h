#pragma once
#include <filesystem>
#include <vector>

namespace Vantle::Tools {

/// Writes mono samples (-1..1, clipped) as a 16-bit PCM WAV file. Returns false when the file
/// cannot be written.
bool WriteWav16(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);

}  // namespace Vantle::Tools
